// The Kestrion JSON path of EnumSource records, and the check over small schemas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/rules/enum_source.h"
#include "entries.h"

namespace {

using entries::node;
using entries::number;
using entries::ref;

// `$`, `@` or `^^` for the start, then "/name" per segment; "invalid" when it does not parse.
std::string show(std::string_view value) {
  std::optional<EnumSourcePath> path = parse_enum_source_path(value);
  if (!path) return "invalid";
  std::string out = path->start == PathStart::Root ? "$" : path->start == PathStart::Current ? "@" : "";
  out.append(path->parents, '^');
  for (const std::string& name : path->names) out += "/" + name;
  return out;
}

TEST(EnumSourcePath, Syntax) {
  struct Case {
    const char* value;
    const char* path;
  } cases[] = {
      {"$", "$"},
      {"@", "@"},
      {"^", "^"},
      {"^^^.items", "^^^/items"},
      {"$.settings.modes", "$/settings/modes"},
      {"  $.a  ", "$/a"},
      {"$.$a_1.B2", "$/$a_1/B2"},
      {"$[\"a b\"]", "$/a b"},
      {"$['x'].y", "$/x/y"},
      {"$[ spaced ]", "$/spaced"},
      {"$[\" padded \"]", "$/padded"},
      {"$[a.b]", "$/a.b"},
      {"@[\"it's\"]", "@/it's"},
      {"$['a\"b']", "$/a\"b"},
      {"^[x]^", "invalid"},  // a caret only starts a path
      {"items", "invalid"},
      {"", "invalid"},
      {"   ", "invalid"},
      {"$.a,b", "invalid"},
      {"$.", "invalid"},
      {"$.a-b", "invalid"},
      {"$..a", "invalid"},
      {"$[]", "invalid"},
      {"$[ ]", "invalid"},
      {"$[\"\"]", "invalid"},
      {"$[\"a\"", "invalid"},
      {"$[\"a']", "invalid"},
      {"$[\"a\"b\"]", "invalid"},  // the name ends at the first closing quote
      {"$[\"abc]", "invalid"},     // a quote after '[' asks for the quoted form
      {"$[a", "invalid"},
      {"$ .a", "invalid"},
      {"@@", "invalid"},
      {"$$", "invalid"},
      {"$.\xC3\xA9", "invalid"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.value), c.path) << c.value;
}

Schema schema_with(std::vector<TypeEntry> types, std::vector<TypeEntry> parameters = {}) {
  Schema schema;
  schema.Types = std::move(types);
  if (!parameters.empty()) schema.Functions.push_back(ExportedFunction{"f", std::move(parameters), {}, {}, {}, {}, {}, {}, {}});
  return schema;
}

std::string error_of(const Schema& schema) {
  Status status = check_enum_sources(schema);
  return status ? status->message : "";
}

TEST(EnumSource, PathsResolveOnTheChain) {
  auto settings = [](std::string path, std::string number_type = "u8") {
    return node("Settings", "Table", {},
                {node("modes", "List", {}, {node("", "String")}), number("mode", number_type, {{"EnumSource", path}})});
  };
  struct Case {
    std::string path;
    std::string number_type;
    std::string error;
  } cases[] = {
      {"^.modes", "u8", ""},
      {"$.modes", "u8", ""},
      {"$[\"modes\"]", "u8", ""},
      {"^['modes']", "u8", ""},
      {"@", "u8", "EnumSource path '@' on 'mode' must resolve to a List node"},
      {"^", "u8", "EnumSource path '^' on 'mode' must resolve to a List node"},
      {"^^", "u8", "EnumSource path '^^' on 'mode' did not resolve to a schema node"},
      {"^.missing", "u8", "EnumSource path '^.missing' on 'mode' did not resolve to a schema node"},
      {"modes", "u8", "EnumSource value 'modes' on 'mode' must be one valid Kestrion JSON path"},
      {"modes", "i32", "EnumSource on 'mode' requires an unsigned integer host type"},
      {"^.modes", "f32", "EnumSource on 'mode' requires an unsigned integer host type"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(error_of(schema_with({settings(c.path, c.number_type)})), c.error) << c.path;
}

TEST(EnumSource, ParametersComeFirstAndTheirPassesAreRemembered) {
  // Inner.pick looks two levels up: from a parameter of type Outer it finds Outer.modes; checked
  // from Inner's own tree it would not resolve, but the parameter's pass is remembered.
  const TypeEntry inner = node("Inner", "Table", {}, {number("pick", "u16", {{"EnumSource", "^^.modes"}})});
  const TypeEntry outer =
      node("Outer", "Table", {}, {node("modes", "List", {}, {node("", "String")}), ref("inner", "Inner")});
  EXPECT_EQ(error_of(schema_with({inner, outer}, {ref("arg", "Outer")})), "");
  EXPECT_EQ(error_of(schema_with({inner, outer})), "EnumSource path '^^.modes' on 'pick' did not resolve to a schema node");
  // A root parameter has no parent.
  EXPECT_EQ(error_of(schema_with({}, {number("arg", "u8", {{"EnumSource", "^"}})})),
            "EnumSource path '^' on 'arg' did not resolve to a schema node");
}

TEST(EnumSource, CyclesAndLongChainsEnd) {
  // A type that holds a list of itself: each definition is entered once per chain.
  const TypeEntry node_type = node("Node", "Table", {},
                                   {node("children", "List", {}, {ref("", "Node")}),
                                    number("pick", "u8", {{"EnumSource", "^.children"}})});
  EXPECT_EQ(error_of(schema_with({node_type}, {ref("root", "Node")})), "");

  // A chain of 5000 types, each holding the next, with the record at its end.
  std::vector<TypeEntry> chain;
  constexpr int kLength = 5000;
  for (int i = 0; i < kLength; ++i)
    chain.push_back(node("T" + std::to_string(i), "Table", {}, {ref("next", "T" + std::to_string(i + 1))}));
  chain.push_back(node("T" + std::to_string(kLength), "Table", {},
                       {node("items", "List", {}, {node("", "String")}), number("pick", "u8", {{"EnumSource", "$.missing"}})}));
  EXPECT_EQ(error_of(schema_with(chain, {ref("root", "T0")})),
            "EnumSource path '$.missing' on 'pick' did not resolve to a schema node");
}

}  // namespace
