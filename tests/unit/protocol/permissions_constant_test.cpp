// Permission constants: the declared type, the initializer and the elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/permissions_constant.h"
#include "syntax/parse.h"

namespace {

// Parses the source, resolves the constant named "P", and returns "[a;b;]" for its elements or
// "error: " followed by the message.
std::string resolve(const std::string& source) {
  syntax::ParsedFile file;
  std::optional<syntax::SyntaxError> error = syntax::parse_file(source, file);
  // The source must always parse, so every error checked here comes from the resolver and not from
  // the parser.
  EXPECT_FALSE(error.has_value()) << source << "\n  -> " << (error ? error->message : "");
  Result<std::vector<std::string>> names = resolve_permissions_constant(file, "P");
  if (!names) return "error: " + names.error().message;
  std::string out = "[";
  for (const std::string& name : *names) out += name + ";";
  return out + "]";
}

struct Case {
  std::string source;
  std::string expected;
};

// Slices, fixed-size arrays, lifetimes, redundant parentheses and &mut str are all accepted. Raw
// strings keep their backslashes literally, and duplicate elements are kept in order.
TEST(PermissionsConstant, AcceptedForms) {
  const std::vector<Case> cases = {
      {R"(const P: &[&str] = &["read", "write"];)", "[read;write;]"},
      {R"(const P: [&str; 3] = ["a", "b", "a"];)", "[a;b;a;]"},
      {R"(const P: &'static [&'static str] = &[];)", "[]"},
      {R"(const P: &(&[(&(str))]) = (&(["x", r"y\n"]));)", "[x;y\\n;]"},
      {R"(const P: &[&mut str] = &["m"];)", "[m;]"},
      // The first const of the name counts; statics do not.
      {R"(static P: &[&str] = &["s"]; const P: &[&str] = &["c"]; const P: u8 = 1;)", "[c;]"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve(c.source), c.expected) << c.source;
}

// Apart from the parenthesized array, which resolves, each case is rejected with one of four
// messages. Only a const counts as found: a static or a function of the same name does not.
TEST(PermissionsConstant, Errors) {
  const std::string missing = "error: Permissions constant 'P' was not found";
  const std::string type = "error: Permissions constant 'P' must have a string array type";
  const std::string initializer = "error: Permissions constant 'P' must be initialized with a string array literal";
  const std::string literals = "error: Permissions constant 'P' must contain only string literals";
  // A type counts only if its element is a plain &str. Qualified paths, double references, String,
  // Vec and a lone &str are rejected.
  const std::vector<Case> cases = {
      {R"(static P: &[&str] = &["read"];)", missing},
      {R"(const Q: &[&str] = &["read"];)", missing},
      {R"(fn P() {})", missing},
      {R"(const P: &[String] = &["read"];)", type},
      {R"(const P: &[&std::str] = &["read"];)", type},
      {R"(const P: &[&&str] = &["read"];)", type},
      {R"(const P: &[&<X as Y>::str] = &["read"];)", type},
      {R"(const P: &str = "read";)", type},
      {R"(const P: Vec<&str> = &["read"];)", type},
      {R"(const P: ([&str]) = ["read"];)", "[read;]"},
      {R"(const P: &[&str] = OTHER;)", initializer},
      {R"(const P: &[&str] = &["a"; 2];)", initializer},
      {R"(const P: &[&str] = &("a", "b");)", initializer},
      {R"(const P: &[&str] = &[concat!("a", "b")];)", literals},
      {R"(const P: &[&str] = &["a", ("b")];)", literals},
      {R"(const P: &[&str] = &[&"a"];)", literals},
      {R"(const P: &[&str] = &[b"a"];)", literals},
      {R"(const P: &[&str] = &['a'];)", literals},
      // The type is checked before the initializer.
      {R"(const P: &[u8] = 3;)", type},
  };
  // The source is printed so that a failing case can be found.
  for (const Case& c : cases) EXPECT_EQ(resolve(c.source), c.expected) << c.source;
}

}  // namespace
