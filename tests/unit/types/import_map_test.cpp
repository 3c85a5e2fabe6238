// The imports of a source file and the qualification of a type path through them.
#include "types/import_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/parse.h"

namespace {

// parse_file returns false when it succeeds, so a parse error fails the test here before the map
// is built.
ImportMap imports_of(std::string source) {
  syntax::ParsedFile parsed;
  EXPECT_FALSE(syntax::parse_file(std::move(source), parsed));
  return build_import_map(parsed.file);
}

// Names come back in key order, and the later pub use of Widget replaces the first one; visibility
// is ignored, uses inside mod inner are not collected, the prefix-less use * adds no glob, and a
// single-segment use is qualified from the root as ::Lone.
TEST(ImportMap, NamesRenamesGroupsAndGlobs) {
  ImportMap imports = imports_of(R"(
use other::Widget;
pub(crate) use other::Widget as W;
use a::{b::{C, D as E}, f::*, self};
use *;
use Lone;
pub use later::Widget;
mod inner { use hidden::Hidden; }
)");
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  const Pairs expected = {
      {"C", "a::b::C"},  {"E", "a::b::D"},     {"Lone", "::Lone"}, {"W", "other::Widget"},
      {"Widget", "later::Widget"}, {"self", "a::self"},
  };
  EXPECT_EQ(Pairs(imports.names.begin(), imports.names.end()), expected);
  EXPECT_EQ(imports.glob_prefixes, (std::vector<std::string>{"a::f"}));
}

// Only the first segment is looked up: b::W becomes a::b::W without applying W's alias, and an
// unknown first segment leaves the path unchanged.
TEST(ImportMap, QualifiesTheFirstSegmentOnly) {
  ImportMap imports = imports_of("use other::Widget as W;\nuse a::b;\n");
  EXPECT_EQ(qualify_path("W", imports), "other::Widget");
  EXPECT_EQ(qualify_path("b::C", imports), "a::b::C");
  EXPECT_EQ(qualify_path("b::W", imports), "a::b::W");
  EXPECT_EQ(qualify_path("x::b", imports), "x::b");
  EXPECT_EQ(qualify_path("Unknown", imports), "Unknown");
}

}  // namespace
