// The Kestrion JSON path of EnumSource records, and the check over small schemas.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "attributes/rules/enum_source.h"
#include "attributes/rules/enum_source_path.h"
#include "../../entries.h"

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

TEST(EnumSource, SharedDefinitionsAreJudgedInEachContext) {
  // Choice is entered from two menus; only one has options two levels up.
  const TypeEntry choice = node("Choice", "Table", {}, {number("pick", "u8", {{"EnumSource", "^^.options"}})});
  const TypeEntry with = node("With", "Table", {}, {node("options", "List", {}, {node("", "String")}), ref("a", "Choice"), ref("b", "Choice")});
  const TypeEntry without = node("Without", "Table", {}, {ref("a", "Choice"), ref("b", "Choice")});
  EXPECT_EQ(error_of(schema_with({choice, with, without}, {ref("p", "With"), ref("q", "Without")})),
            "EnumSource path '^^.options' on 'pick' did not resolve to a schema node");
  EXPECT_EQ(error_of(schema_with({choice, with}, {ref("p", "With")})), "");
}

TEST(EnumSource, ADefinitionPassedOnceIsJudgedAgainWhereItsRecordsSeeOtherNodes) {
  // M is entered twice through the same field Q.m; three levels up from M.x lies Top.p1 on the
  // first chain and Top.p2 on the second, and only P1 has options.
  const TypeEntry top = node("Top", "Table", {}, {ref("p1", "P1"), ref("p2", "P2")});
  const TypeEntry p1 = node("P1", "Table", {}, {node("opts", "List", {}, {node("", "String")}), ref("q", "Q")});
  const TypeEntry p2 = node("P2", "Table", {}, {ref("q", "Q")});
  const TypeEntry q = node("Q", "Table", {}, {ref("m", "M")});
  const TypeEntry m = node("M", "Table", {}, {number("x", "u8", {{"EnumSource", "^^^.opts"}})});
  EXPECT_EQ(error_of(schema_with({top, p1, p2, q, m}, {ref("r", "Top")})),
            "EnumSource path '^^^.opts' on 'x' did not resolve to a schema node");
  EXPECT_EQ(error_of(schema_with({top, p1, q, m}, {ref("r", "P1")})), "");
}

TEST(EnumSource, ADefinitionOnACycleIsJudgedAgainWhenFewerOfItsCycleAreBeingVisited) {
  // D is entered twice through U.t and T.f. The first time, from P.x, A is being visited and D does
  // not enter it again; the second time, from P.y, D enters A, whose record then looks two levels
  // up to D, which has no options.
  const TypeEntry p = node("P", "Table", {}, {node("opts", "List", {}, {node("", "String")}), ref("x", "A"), ref("y", "U")});
  const TypeEntry a = node("A", "Table", {}, {ref("u", "U"), number("r", "u8", {{"EnumSource", "^^.opts"}})});
  const TypeEntry u = node("U", "Table", {}, {ref("t", "T")});
  const TypeEntry t = node("T", "Table", {}, {ref("f", "D")});
  const TypeEntry d = node("D", "Table", {}, {ref("a", "A")});
  EXPECT_EQ(error_of(schema_with({p, a, u, t, d}, {ref("root", "P")})),
            "EnumSource path '^^.opts' on 'r' did not resolve to a schema node");
}

// Types that each refer twice to the next one: 2^60 chains lead to the last type, and each record
// still has only a few contexts.
std::vector<TypeEntry> lattice(std::size_t levels, std::vector<TypeEntry> last_fields) {
  std::vector<TypeEntry> types;
  for (std::size_t i = 0; i < levels; ++i) {
    const std::string next = "L" + std::to_string(i + 1);
    types.push_back(node("L" + std::to_string(i), "Table", {}, {ref("left", next), ref("right", next)}));
  }
  types.push_back(node("L" + std::to_string(levels), "Table", {}, std::move(last_fields)));
  return types;
}

TEST(EnumSource, BranchingReferencesAreWalkedOncePerContext) {
  const TypeEntry items = node("items", "List", {}, {node("", "String")});
  std::vector<TypeEntry> passing = lattice(60, {items, number("a", "u8", {{"EnumSource", "^.items"}}),
                                                number("b", "u8", {{"EnumSource", "$.left.right"}})});
  // `$.left.right` from L0 is a table, so the root paths fail; from L59 they would pass.
  EXPECT_EQ(error_of(schema_with(passing, {ref("root", "L0")})),
            "EnumSource path '$.left.right' on 'b' must resolve to a List node");
  std::vector<TypeEntry> local = lattice(60, {items, number("a", "u8", {{"EnumSource", "^.items"}}),
                                              number("c", "u8", {{"EnumSource", "^^^^.left.right.left.items"}})});
  local.push_back(node("Extra", "Table", {}, {ref("first", "L0")}));
  EXPECT_EQ(error_of(schema_with(local, {ref("root", "L0")})), "");
  // A cycle through the lattice: the last type refers back to the first.
  std::vector<TypeEntry> cyclic = lattice(40, {items, ref("again", "L0"), number("a", "u8", {{"EnumSource", "^.items"}})});
  EXPECT_EQ(error_of(schema_with(cyclic, {ref("root", "L0")})), "");
}

// The descent as written, one visit per chain with no context skipped, on small schemas.
struct NaiveCheck {
  const std::vector<TypeEntry>& types;
  std::vector<const TypeEntry*> chain;
  std::vector<const TypeEntry*> marked;
  std::vector<const TypeEntry*> remembered;
  bool remember = true;

  const TypeEntry& host(const TypeEntry& node) const {
    const TypeEntry* current = &node;
    std::vector<std::string> seen;
    while (!current->BuiltinType) {
      if (std::find(seen.begin(), seen.end(), current->Type) != seen.end()) break;
      seen.push_back(std::string(current->Type));
      auto next = std::find_if(types.begin(), types.end(), [&](const TypeEntry& t) { return t.NativeName == current->Type; });
      if (next == types.end()) break;
      current = &*next;
    }
    return *current;
  }

  std::string judge(const TypeEntry& node, const std::string& value) const {
    const TypeEntry& h = host(node);
    const Attribute* number_type = find_attribute(node.Attributes, "NumberType");
    if (number_type == nullptr && &h != &node) number_type = find_attribute(h.Attributes, "NumberType");
    if (h.Type != "Number" || number_type == nullptr || number_type->Value != "u8")
      return "EnumSource on '" + node.NativeName + "' requires an unsigned integer host type";
    std::optional<EnumSourcePath> path = parse_enum_source_path(value);
    if (!path) return "invalid";
    std::vector<const TypeEntry*> work = chain;
    if (path->start == PathStart::Root) work.resize(1);
    for (std::size_t i = 0; i < path->parents; ++i) {
      if (work.size() == 1) return "unresolved " + value + " " + node.NativeName;
      work.pop_back();
    }
    for (const std::string& name : path->names) {
      const TypeEntry& parent = host(*work.back());
      auto child = std::find_if(parent.Children.begin(), parent.Children.end(),
                                [&](const TypeEntry& c) { return c.NativeName == name; });
      if (child == parent.Children.end()) return "unresolved " + value + " " + node.NativeName;
      work.push_back(&*child);
    }
    if (host(*work.back()).Type != "List") return "not a list " + value + " " + node.NativeName;
    return "";
  }

  std::string visit(const TypeEntry& node) {
    chain.push_back(&node);
    const Attribute* record = find_attribute(node.Attributes, "EnumSource");
    const bool known = std::find(remembered.begin(), remembered.end(), &node) != remembered.end();
    if (record != nullptr && (remember || !known)) {
      if (std::string error = judge(node, std::string(record->Value)); !error.empty()) return error;
      if (remember) remembered.push_back(&node);
    }
    const TypeEntry& h = host(node);
    if (std::find(marked.begin(), marked.end(), &h) == marked.end()) {
      marked.push_back(&h);
      for (const TypeEntry& child : node.Children.empty() ? h.Children : node.Children)
        if (std::string error = visit(child); !error.empty()) return error;
      marked.pop_back();
    }
    chain.pop_back();
    return "";
  }
};

// The same outcome in the words of the naive check: which rule, on which path and node.
std::string outcome(const Status& status) {
  if (!status) return "";
  const std::string& m = status->message;
  auto quoted = [&m](std::size_t n) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < 2 * n + 1; ++i) start = m.find('\'', start) + 1;
    return m.substr(start, m.find('\'', start) - start);
  };
  if (m.find("requires") != std::string::npos) return m;
  if (m.find("must be one valid") != std::string::npos) return "invalid";
  if (m.find("did not resolve") != std::string::npos) return "unresolved " + quoted(0) + " " + quoted(1);
  return "not a list " + quoted(0) + " " + quoted(1);
}

TEST(EnumSource, AgreesWithTheDescentAsWrittenOnSmallSchemas) {
  std::mt19937 random(20240229);
  int passed = 0;
  int failed = 0;
  const std::vector<std::string> paths = {"^.items", "^^.items", "^^^.f0", "$.f0", "$.f1.items", "@", "^^.f1.f0", "^^^^.items", "$", "^^^.items", "^^^^^.f1"};
  for (int round = 0; round < 1500; ++round) {
    const std::size_t type_count = 1 + random() % 7;
    std::vector<TypeEntry> types;
    for (std::size_t t = 0; t < type_count; ++t) {
      std::vector<TypeEntry> fields;
      const std::size_t field_count = random() % 5;
      for (std::size_t f = 0; f < field_count; ++f) {
        const std::string name = "f" + std::to_string(f);
        switch (random() % 5) {
          case 0: fields.push_back(ref(name, "T" + std::to_string(random() % type_count))); break;
          case 1: fields.push_back(number(name, "u8", {{"EnumSource", paths[random() % paths.size()]}})); break;
          case 2: fields.push_back(node(name, "List", {}, {ref("", "T" + std::to_string(random() % type_count))})); break;
          case 3: fields.push_back(ref(name, "T" + std::to_string(random() % type_count))); break;
          default: fields.push_back(number(name, "u8")); break;
        }
      }
      if (random() % 2 == 0) fields.push_back(node("items", "List", {}, {node("", "String")}));
      types.push_back(node("T" + std::to_string(t), "Table", {}, std::move(fields)));
    }
    std::vector<TypeEntry> parameters;
    for (std::size_t p = random() % 3; p > 0; --p) parameters.push_back(ref("p" + std::to_string(p), "T" + std::to_string(random() % type_count)));
    Schema schema = schema_with(types, parameters);

    NaiveCheck naive{schema.Types, {}, {}, {}, true};
    std::vector<const TypeEntry*> roots;
    for (const ExportedFunction& function : schema.Functions)
      for (const TypeEntry& parameter : function.Parameters) roots.push_back(&parameter);
    const std::size_t parameter_count = roots.size();
    for (const TypeEntry& type : schema.Types) roots.push_back(&type);
    std::string expected;
    for (std::size_t i = 0; i < roots.size() && expected.empty(); ++i) {
      naive.remember = i < parameter_count;
      naive.chain.clear();
      naive.marked.clear();
      expected = naive.visit(*roots[i]);
    }
    ASSERT_EQ(outcome(check_enum_sources(schema)), expected) << "round " << round;
    ++(expected.empty() ? passed : failed);
  }
  // Both outcomes occur often enough for the comparison to mean something.
  EXPECT_GT(passed, 50);
  EXPECT_GT(failed, 50);
}

}  // namespace
