// String-resource constants: the strict reading for types and the lenient one for functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/string_resources.h"
#include "syntax/parse.h"

namespace {

syntax::ParsedFile parse(const std::string& source) {
  syntax::ParsedFile file;
  std::optional<syntax::SyntaxError> error = syntax::parse_file(source, file);
  EXPECT_FALSE(error.has_value()) << source << "\n  -> " << (error ? error->message : "");
  return file;
}

// "key=text;..." in the map's order.
std::string show(const OrderedStrings& strings) {
  std::string out;
  for (const auto& [key, text] : strings.entries) out += key + "=" + text + ";";
  return out;
}

// The record Value and strings of a type `T` whose resources name `R`, or the error.
std::string load(const std::string& constant) {
  syntax::ParsedFile file = parse(constant);
  TypeEntry entry;
  entry.NativeName = "T";
  add_attribute(entry.Attributes, "Hidden", "true");
  add_attribute(entry.Attributes, "StringResources", "R");
  if (Status failed = load_type_string_resources(file, entry)) return "error: " + failed->message;
  EXPECT_EQ(entry.Attributes[0].Name, "Hidden");
  return entry.Attributes[1].Value + " | " + show(entry.Strings);
}

TEST(TypeStringResources, ReadsKeyTextPairs) {
  struct Case {
    std::string constant;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {R"(const R: &[(&str, &str)] = &[("title", "Title"), ("b", "B")];)", "b,title | title=Title;b=B;"},
      {R"(static R: [(&str, &str); 1] = [("k", "")];)", "k | k=;"},
      // References, parentheses around the array; parentheses around each literal; trailing comma.
      {R"(const R: X = &(&[(("k"), ("v"),)]);)", "k | k=v;"},
      {R"(const R: X = &[(r#"a"b"#, "tab\tend"), ("\u{e9}", "x")];)", "a\"b,\xc3\xa9 | a\"b=tab\tend;\xc3\xa9=x;"},
      // Upper case sorts before lower case: byte order.
      {R"(const R: X = &[("b", ""), ("a", ""), ("B", "")];)", "B,a,b | b=;a=;B=;"},
      // The first item of the name counts; a later one is not read.
      {R"(const R: X = &[("one", "")]; static R: X = &[("two", "")];)", "one | one=;"},
      {R"(const R: X = &[("key with inner space", " ")];)", "key with inner space | key with inner space= ;"},
  };
  for (const Case& c : cases) EXPECT_EQ(load(c.constant), c.expected) << c.constant;
}

TEST(TypeStringResources, Errors) {
  struct Case {
    std::string constant;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"const S: X = &[(\"a\", \"b\")];", "StringResources constant 'R' for type 'T' was not found"},
      {"fn R() {}", "StringResources constant 'R' for type 'T' was not found"},
      {"const R: X = OTHER;", "StringResources constant 'R' for type 'T' must be a literal key/value tuple array"},
      {"const R: X = [(\"a\", \"b\"); 2];",
       "StringResources constant 'R' for type 'T' must be a literal key/value tuple array"},
      {"const R: X = &[];", "StringResources on 'T' must contain at least one key"},
      // A tuple must be written directly, of exactly two string literals.
      {"const R: X = &[&(\"a\", \"b\")];",
       "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[((\"a\", \"b\"))];",
       "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[(\"a\", \"b\", \"c\")];",
       "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[(\"a\",)];",
       "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[\"a\"];", "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[(\"a\", &\"b\")];",
       "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[(\"a\", b\"b\")];",
       "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[(\"a\", concat!(\"b\"))];",
       "StringResources constant 'R' for type 'T' must contain only literal key/value tuples"},
      {"const R: X = &[(\" a\", \"\")];", "StringResources on 'T' contains invalid key ' a'"},
      {"const R: X = &[(\"a\\u{a0}\", \"\")];", "StringResources on 'T' contains invalid key 'a\xc2\xa0'"},
      {"const R: X = &[(\"a,b\", \"\")];", "StringResources on 'T' contains invalid key 'a,b'"},
      {"const R: X = &[(\"\", \"\")];", "StringResources on 'T' contains invalid key ''"},
      {"const R: X = &[(\"a\", \"1\"), (\"a\", \"2\")];", "StringResources on 'T' contains duplicate key 'a'"},
      // Elements are checked in order: the invalid key comes before the later bad element.
      {"const R: X = &[(\"a,\", \"\"), 3];", "StringResources on 'T' contains invalid key 'a,'"},
  };
  for (const Case& c : cases) EXPECT_EQ(load(c.constant), "error: " + c.expected) << c.constant;
}

TEST(TypeStringResources, EntryWithoutTheRecordIsLeftAsItIs) {
  syntax::ParsedFile file = parse("const R: X = &[];");
  TypeEntry entry;
  entry.NativeName = "T";
  add_attribute(entry.Attributes, "Hidden", "true");
  const TypeEntry before = entry;
  EXPECT_FALSE(load_type_string_resources(file, entry).has_value());
  EXPECT_EQ(entry, before);
}

std::string collect(const std::string& source, std::string_view name = "R") {
  syntax::ParsedFile file = parse(source);
  return show(collect_function_string_resources(file, name));
}

TEST(FunctionStringResources, ReadsWhatFitsAndSkipsTheRest) {
  struct Case {
    std::string source;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {R"(const R: X = &[("read", "To show"), ("write", "To save")];)", "read=To show;write=To save;"},
      {"const R: X = &[];", ""},
      {"const S: X = &[(\"a\", \"b\")];", ""},
      // A lone string, and a tuple of one string, are keys with an empty text.
      {R"(const R: X = &["lone", ("one",)];)", "lone=;one=;"},
      // Only the string elements of a tuple count, references stripped; the first two are taken.
      {R"(const R: X = &[(1, "k", &&"v", "ignored")];)", "k=v;"},
      {R"(const R: X = &[(1, 2), ()];)", ""},
      // Parentheses are not stripped here: a parenthesised literal is skipped.
      {R"(const R: X = &[(("k"), "v")];)", "v=;"},
      {R"(const R: X = (&["k"]);)", ""},
      // Nested arrays are read in order; a later pair replaces the text of an earlier key in place.
      {R"(const R: X = &[["a", ("b", "1")], &("a", "2"), "b"];)", "a=2;b=;"},
      // Every const or static of the name, in source order.
      {R"(const R: X = &[("a", "1")]; fn f() {} static R: Y = ("a", "2"); const R: Z = "c";)", "a=2;c=;"},
      // Anything else gives nothing: numbers, macros, paths, byte strings.
      {R"(const R: X = &[1, m!(), OTHER, b"x", ("k", b"v")];)", "k=;"},
  };
  for (const Case& c : cases) EXPECT_EQ(collect(c.source), c.expected) << c.source;
}

TEST(FunctionStringResources, SortedKeys) {
  OrderedStrings strings;
  for (const char* key : {"write", "", "Read", "read", "\xc3\xa9", "z"}) strings.insert_or_assign(key, "");
  EXPECT_EQ(sorted_resource_keys(strings), ",Read,read,write,z,\xc3\xa9");
  EXPECT_EQ(sorted_resource_keys(OrderedStrings()), "");
}

}  // namespace
