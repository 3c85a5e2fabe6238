// The host of a node (the entry it resolves to) and the records it carries through its type, over
// one small schema, as the attribute rules use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/resolve_entry.h"
#include "../../entries.h"

namespace {

using entries::node;
using entries::number;
using entries::ref;

// Day = u32 (DateOnly); Stamp = Day (Hidden); Loop1 <-> Loop2; two Remote types told apart by their
// ForeignSchema; Items = Vec<Holder>.
std::vector<TypeEntry> schema() {
  std::vector<TypeEntry> types;
  types.push_back(number("Day", "u32", {{"DateOnly", "true"}}));
  types.push_back(ref("Stamp", "Day", {{"Hidden", "true"}}));
  types.push_back(ref("Loop1", "Loop2"));
  types.push_back(ref("Loop2", "Loop1"));
  TypeEntry remote_a = node("Remote", "String");
  remote_a.ForeignSchema = "a";
  TypeEntry remote_b = node("Remote", "Bytes");
  remote_b.ForeignSchema = "b";
  types.push_back(remote_a);
  types.push_back(remote_b);
  types.push_back(node("Holder", "Table", {}, {ref("items", "Holder")}));
  return types;
}

TEST(RuleHost, ResolvesThroughReferences) {
  const std::vector<TypeEntry> types = schema();
  const TypesByName by_name = index_types(types);
  struct Case {
    TypeEntry node;
    std::string host;  // "NativeName:Type" of the host
  } cases[] = {
      {number("plain", "u8"), "plain:Number"},            // a builtin node is its own host
      {ref("day", "Day"), "Day:Number"},                   // one step
      {ref("stamp", "Stamp"), "Day:Number"},               // through an alias of an alias
      {ref("missing", "Nowhere"), "missing:Nowhere"},      // no such type: the walk ends at the node
      {ref("loop", "Loop1"), "Loop2:Loop1"},               // a cycle ends where a pair repeats
      {ref("holder", "Holder"), "Holder:Table"},           // a type holding a list of itself
      {ref("any", "Remote"), "Remote:String"},             // no ForeignSchema: the first of the name
      {ref("from_b", "Remote", {}, "b"), "Remote:Bytes"},  // both carry one: they must agree
      {ref("from_c", "Remote", {}, "c"), "from_c:Remote"},
  };
  for (const Case& c : cases) {
    const TypeEntry& host = resolve_entry(by_name, c.node);
    EXPECT_EQ(host.NativeName + ":" + host.Type, c.host) << c.node.NativeName;
  }
}

TEST(RuleHost, FindsRecordsOnTheNodeOrItsHostOnly) {
  const std::vector<TypeEntry> types = schema();
  const TypesByName by_name = index_types(types);
  const TypeEntry stamp = ref("stamp", "Stamp", {{"DateOnly", "own"}});
  EXPECT_EQ(carried_record(by_name, stamp, "DateOnly")->Value, "own");
  // Stamp's own Hidden lies on the way to the host and does not count; the host's records do.
  const TypeEntry bare = ref("stamp", "Stamp");
  EXPECT_EQ(carried_record(by_name, bare, "Hidden"), nullptr);
  EXPECT_EQ(carried_record(by_name, bare, "NumberType")->Value, "u32");
  EXPECT_EQ(carried_record(by_name, ref("loop", "Loop1"), "DateOnly"), nullptr);
  EXPECT_EQ(carried_record(by_name, number("plain", "u8"), "DateOnly"), nullptr);
}

}  // namespace
