// Which variants of a protocol union count as runtime input, and how references to top-level types
// are followed on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/protocol_inputs.h"
#include "model/resolve_entry.h"
#include "../entries.h"

namespace {

using entries::node;

using entries::ref;  // a variant or field that refers to a top-level type

const Attribute kRequest{"Request", "true"};
const Attribute kResponse{"Response", "true"};
const Attribute kSubscriptionRequest{"SubscriptionRequest", "true"};
const Attribute kSubscriptionData{"SubscriptionData", "true"};

// The names of the visited variants, space-separated, then "!" and the error if a visit failed. A
// visit fails on a variant whose name starts with "bad".
std::string traverse(const Schema& schema, std::string_view root) {
  std::string visited;
  auto visit = [&visited](const TypeEntry& variant) -> Status {
    visited += (visited.empty() ? "" : " ") + variant.NativeName;
    if (variant.NativeName.starts_with("bad")) return make_error("refused " + variant.NativeName);
    return std::nullopt;
  };
  for (const TypeEntry& type : schema.Types) {
    if (type.NativeName != root) continue;
    Status failed = visit_protocol_inputs(schema, type, visit);
    return failed ? visited + " ! " + failed->message : visited;
  }
  return "<no root>";
}

TEST(ProtocolInputs, RequestRolesAreRuntimeInput) {
  Schema schema;
  schema.Types = {
      node("P", "Union", {{"KestrionProtocol", "true"}},
           {node("req", "Number", {kRequest}), node("resp", "Number", {kResponse}),
            node("both", "Number", {kResponse, kRequest}), node("subreq", "Nil", {kSubscriptionRequest}),
            node("data", "Number", {kSubscriptionData}), node("datareq", "Number", {kSubscriptionData, kRequest}),
            node("plain", "Number"), node("empty", "Nil"),
            // Roles carried by the referred type count when the variant's own records hold none.
            ref("via_payload", "Ask"), ref("answer_payload", "Answer"),
            // Each record is looked for on its own: an own response whose payload has a request
            // role carries both, and is input.
            ref("own_response", "Ask", {kResponse}), ref("own_data", "Answer", {kSubscriptionData})}),
      node("Ask", "Table", {kRequest}, {node("x", "Number")}),
      node("Answer", "Table", {kResponse}, {node("y", "Number")}),
  };
  EXPECT_EQ(traverse(schema, "P"), "req both subreq datareq via_payload own_response");
}

TEST(ProtocolInputs, NestedProtocolsAreTraversedInPlace) {
  Schema schema;
  schema.Types = {
      node("P", "Union", {},
           {node("first", "Number", {kRequest}),
            // Without a role: a union payload, directly or through a wrapper with one member.
            ref("direct", "Inner"),
            node("wrapped", "Table", {}, {ref("only", "Other")}),
            node("listed", "List", {}, {ref("", "Inner2")}),
            ref("through_alias", "Alias"),
            // Not nested: two members, a response or data payload, a payload that is no union.
            node("two", "Table", {}, {ref("a", "Skipped"), ref("b", "Skipped")}),
            ref("answer", "Skipped", {kResponse}),
            ref("data", "Skipped", {kSubscriptionData}),
            ref("table", "Table1"),
            node("last", "Number", {kRequest})}),
      node("Inner", "Union", {}, {node("inner_req", "Number", {kRequest}), node("inner_resp", "Number", {kResponse})}),
      node("Other", "Union", {}, {node("other_req", "Number", {kSubscriptionRequest})}),
      node("Inner2", "Union", {}, {node("inner2_req", "Number", {kRequest})}),
      ref("Alias", "Aliased"),
      node("Aliased", "Union", {}, {node("aliased_req", "Number", {kRequest})}),
      node("Skipped", "Union", {}, {node("skipped_req", "Number", {kRequest})}),
      node("Table1", "Table", {}, {node("field_req", "Number", {kRequest}), node("f2", "Number")}),
  };
  EXPECT_EQ(traverse(schema, "P"), "first inner_req other_req inner2_req aliased_req last");
}

TEST(ProtocolInputs, UnionsContainingEachOtherEnd) {
  Schema schema;
  schema.Types = {
      node("A", "Union", {}, {node("a1", "Number", {kRequest}), ref("to_b", "B"), ref("to_a", "A"),
                              node("a2", "Number", {kRequest})}),
      node("B", "Union", {}, {node("b1", "Number", {kRequest}), ref("back", "A")}),
  };
  EXPECT_EQ(traverse(schema, "A"), "a1 b1 a2");
  EXPECT_EQ(traverse(schema, "B"), "b1 a1 a2");
}

TEST(ProtocolInputs, FirstFailingVisitEndsTheTraversal) {
  Schema schema;
  schema.Types = {
      node("P", "Union", {}, {node("ok", "Number", {kRequest}), ref("nested", "N"), node("later", "Nil", {kRequest})}),
      node("N", "Union", {}, {node("bad_one", "Number", {kRequest}), node("bad_two", "Number", {kRequest})}),
  };
  EXPECT_EQ(traverse(schema, "P"), "ok bad_one ! refused bad_one");
}

// Every level names the next one twice. Traversing a shared union again along each path would take
// 2^64 steps; each union is traversed once, and every request is visited once.
TEST(ProtocolInputs, SharedNestedUnionsAreTraversedOnce) {
  constexpr int kLevels = 64;
  Schema schema;
  for (int level = 0; level < kLevels; ++level) {
    const std::string next = "L" + std::to_string(level + 1);
    std::vector<TypeEntry> variants = {ref("left", next), ref("right", next),
                                       node("req" + std::to_string(level), "Number", {kRequest})};
    if (level + 1 == kLevels) variants = {node("req" + std::to_string(level), "Nil", {kRequest})};
    schema.Types.push_back(node("L" + std::to_string(level), "Union", {}, std::move(variants)));
  }
  std::string expected;
  for (int level = kLevels - 1; level >= 0; --level) expected += (expected.empty() ? "" : " ") + ("req" + std::to_string(level));
  EXPECT_EQ(traverse(schema, "L0"), expected);

  // A failure below a shared union is reported at its first meeting.
  schema.Types.back().Children = {node("bad_deep", "Nil", {kRequest})};
  EXPECT_EQ(traverse(schema, "L0"), "bad_deep ! refused bad_deep");
}

TEST(ProtocolInputs, ChainsOfNestedUnionsNeedNoStackDepth) {
  constexpr int kLevels = 100000;
  Schema schema;
  for (int level = 0; level < kLevels; ++level) {
    std::vector<TypeEntry> variants;
    if (level + 1 < kLevels) variants.push_back(ref("next", "U" + std::to_string(level + 1)));
    schema.Types.push_back(node("U" + std::to_string(level), "Union", {}, std::move(variants)));
  }
  schema.Types.back().Children = {node("deepest", "Nil", {kRequest})};
  std::string visited;
  Status failed = visit_protocol_inputs(schema, schema.Types.front(), [&visited](const TypeEntry& v) -> Status {
    visited += v.NativeName;
    return std::nullopt;
  });
  EXPECT_FALSE(failed);
  EXPECT_EQ(visited, "deepest");
}

// One search over a schema's protocols: a union traversed for an earlier protocol has passed
// every visit below it, and is not traversed again.
TEST(ProtocolInputs, ProtocolsOfOneSearchShareTheirNestedUnions) {
  Schema schema;
  schema.Types = {
      node("P", "Union", {}, {node("p", "Number", {kRequest}), ref("shared", "Shared")}),
      node("Q", "Union", {}, {ref("shared", "Shared"), node("q", "Number", {kRequest}), ref("again", "P")}),
      node("Shared", "Union", {}, {node("s", "Number", {kRequest})}),
  };
  std::string visited;
  auto visit = [&visited](const TypeEntry& variant) -> Status {
    visited += variant.NativeName + " ";
    return std::nullopt;
  };
  ProtocolInputSearch search = start_protocol_input_search(schema);
  EXPECT_FALSE(visit_protocol_inputs(search, schema.Types[0], visit));
  EXPECT_EQ(visited, "p s ");
  EXPECT_FALSE(visit_protocol_inputs(search, schema.Types[1], visit));
  EXPECT_EQ(visited, "p s q ");
  // On its own, each protocol visits everything below it.
  visited.clear();
  EXPECT_FALSE(visit_protocol_inputs(schema, schema.Types[1], visit));
  EXPECT_EQ(visited, "s q p ");
}

TEST(ResolveEntry, FollowsReferencesToTopLevelTypes) {
  std::vector<TypeEntry> types = {
      ref("A", "B"),
      ref("B", "C"),
      node("C", "Table"),
      ref("Loop1", "Loop2"),
      ref("Loop2", "Loop1"),
      node("F", "Table"),
      node("F", "Union"),
      node("G", "Table"),
  };
  types[5].ForeignSchema = "one";
  types[6].ForeignSchema = "two";
  types[7].ForeignSchema = "";
  const TypesByName index = index_types(types);
  EXPECT_EQ(&resolve_entry(index, ref("x", "A")), &types[2]);
  // A builtin entry is its own resolution; so is a reference to no type.
  const TypeEntry builtin = node("x", "C");
  EXPECT_EQ(&resolve_entry(index, builtin), &builtin);
  const TypeEntry dangling = ref("x", "Nowhere");
  EXPECT_EQ(&resolve_entry(index, dangling), &dangling);
  // Aliases that lead back to themselves end where the pair comes up again.
  EXPECT_EQ(&resolve_entry(index, ref("x", "Loop1")), &types[4]);
  // A reference with a ForeignSchema takes the first type with the same one, or with none.
  TypeEntry foreign = ref("x", "F");
  EXPECT_EQ(&resolve_entry(index, foreign), &types[5]);
  foreign.ForeignSchema = "two";
  EXPECT_EQ(&resolve_entry(index, foreign), &types[6]);
  foreign.ForeignSchema = "three";
  EXPECT_EQ(&resolve_entry(index, foreign), &foreign);
  TypeEntry to_g = ref("x", "G");
  to_g.ForeignSchema = "three";
  EXPECT_EQ(&resolve_entry(index, to_g), &types[7]);

  // Records are carried by the entry or, failing that, by what it resolves to.
  types[2].Attributes = {kRequest};  // the index points at the entries, so it sees the change
  EXPECT_TRUE(carries_record(index, ref("x", "A"), "Request"));
  EXPECT_FALSE(carries_record(index, ref("x", "A"), "Response"));
  EXPECT_TRUE(carries_record(index, ref("x", "Nowhere", {kResponse}), "Response"));
}

}  // namespace
