// Definitions nested inside each other through their fields: deep chains resolve, and a chain
// deeper than the walk allows ends with an error instead of exhausting the stack.
#include <gtest/gtest.h>

#include <string>

#include "../walk_fixture.h"

namespace {

// S0 has a field of type S1, S1 one of type S2, ..., the last one a number.
std::string chain(int length) {
  std::string source;
  for (int i = 0; i < length; ++i) {
    source += "#[derive(KestrionAvroDecode)] pub struct S" + std::to_string(i) + " { next: ";
    source += i + 1 < length ? "Option<Box<S" + std::to_string(i + 1) + ">>" : std::string("u8");
    source += " }\n";
  }
  return source;
}

// Each definition of the chain takes four levels: its analysis and the resolutions of `Option`,
// `Box` and the next name.
TEST(Nesting, DeepChainOfDefinitions) {
  auto w = walk_fixture::walk(chain(128));
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->schema->Types.size(), 128u);
  EXPECT_EQ(w->type("S127"), "S127:Table{next:Number[NumberType=u8,NumberMin=0,NumberMax=255,NumberStep=1]<u8>}");
}

TEST(Nesting, TooDeepChainEndsWithAnError) {
  const std::string error = "Type S128 is nested too deeply: more than 512 levels of nested types and definitions";
  EXPECT_EQ(walk_fixture::walk_error(chain(129)), error);
  EXPECT_EQ(walk_fixture::walk_error(chain(20000)), error);
}

TEST(Nesting, DeepestTypeTheFrontEndAcceptsResolves) {
  // Find the deepest `Option<...<u8>...>` that parses, then resolve it.
  std::string deepest;
  for (int depth = 1; depth < 1000; ++depth) {
    std::string type = "u8";
    for (int i = 0; i < depth; ++i) type = "Option<" + type + ">";
    std::string source = "#[derive(KestrionAvroDecode)] pub struct S { a: " + type + " }";
    syntax::ParsedFile parsed;
    if (syntax::parse_file(source, parsed)) break;
    deepest = source;
  }
  ASSERT_FALSE(deepest.empty());
  EXPECT_EQ(walk_fixture::walk_error(deepest), "");
}

}  // namespace
