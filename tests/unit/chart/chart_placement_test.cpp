// Where chart records may stand, the payloads the protocol traversal reaches, and the shape of
// charts and compositions.
#include <gtest/gtest.h>

#include "chart_fixture.h"

using namespace chart_fixture;

namespace {

TypeEntry row(std::vector<TypeEntry> fields = {field("k", "String", "x"), field("v", "Number", "y")}) {
  return builtin("Row", "Table", {}, std::move(fields));
}

Schema schema_of(std::vector<TypeEntry> types) {
  Schema schema;
  schema.Types = std::move(types);
  return schema;
}

TEST(ChartPlacement, ChartsStandOnPayloadsOnly) {
  EXPECT_EQ(outcome(schema_of({protocol({payload("Data", "Row", "bar")}), row()})), "");
  EXPECT_EQ(outcome(schema_of({protocol({payload("Feed", "Row", "point", "SubscriptionData")}), row()})), "");
  EXPECT_EQ(outcome(schema_of({protocol({payload("Ask", "Row", "point", "Request")}), row()})),
            "Chart on 'Ask' must be a Response or SubscriptionData payload");
  // Without "KestrionProtocol" the union is no protocol and its payloads are not charted.
  Schema unmarked = schema_of({protocol({payload("Data", "Row", "bar")}), row()});
  unmarked.Types.front().Attributes.clear();
  EXPECT_EQ(outcome(unmarked), "Chart on 'Data' must be a Response or SubscriptionData payload");
  // A chart on a list type used only as a field of an ordinary struct.
  EXPECT_EQ(outcome(schema_of({builtin("Holder", "Table", {}, {ref("rows", "Rows")}),
                               builtin("Rows", "List", {{"Chart", "bar"}}, {ref("", "Row")}), row()})),
            "Chart on 'Rows' must be a Response or SubscriptionData payload");
}

TEST(ChartPlacement, ChannelsStandOnChartRowFieldsOnly) {
  EXPECT_EQ(outcome(schema_of({builtin("Plain", "Table", {}, {field("k", "String", "x")})})),
            "Chart metadata on 'k' must be a direct field of a chart row");
  EXPECT_EQ(outcome(schema_of({builtin("Plain", "Table", {}, {field("s", "Number", "", "type=log")})})),
            "Chart metadata on 's' must be a direct field of a chart row");
  // A scale without a channel on a chart row fails in validation, before placement.
  EXPECT_EQ(outcome(schema_of({protocol({payload("Data", "Row", "bar")}),
                               row({field("k", "String", "x"), field("v", "Number", "y"),
                                    field("s", "Number", "", "type=log")})})),
            "ChartScale on 's' requires ChartChannel");
  // A row of a chart on a request variant is no chart row either.
  EXPECT_EQ(outcome(schema_of({builtin("Plain", "Table", {}, {field("n", "Number", "y")}),
                               protocol({payload("Data", "Row", "bar")}), row()})),
            "Chart metadata on 'n' must be a direct field of a chart row");
}

// Charts and channels reached through type aliases: the alias carries the record, and the field or
// variant that names it carries it too.
TEST(ChartPlacement, RecordsCarriedThroughReferences) {
  Schema schema = schema_of({protocol({ref("Data", "Rows", {{"Response", "true"}})}),
                             builtin("Rows", "List", {{"Chart", "bar"}}, {ref("", "Row")}),
                             row({ref("label", "Label"), field("v", "Number", "y")}),
                             builtin("Label", "String", {{"ChartChannel", "x"}})});
  EXPECT_EQ(outcome(schema), "");
  // The same alias unused by any chart row.
  schema.Types[2].Children.front() = field("k", "String", "x");
  EXPECT_EQ(outcome(schema), "Chart metadata on 'Label' must be a direct field of a chart row");
}

// Resolution follows the foreign schema a reference names, and ends on aliases that name each other.
TEST(ChartPlacement, ResolutionThroughForeignSchemasAndLoops) {
  TypeEntry label = ref("label", "Label", {{"ChartChannel", "x"}});
  label.ForeignSchema = "mine";
  TypeEntry theirs = builtin("Label", "Table");
  theirs.ForeignSchema = "theirs";
  TypeEntry mine = builtin("Label", "String");
  mine.ForeignSchema = "mine";
  Schema schema = schema_of({protocol({payload("Data", "Row", "bar")}), row({label, field("v", "Number", "y")}),
                             theirs, mine});
  EXPECT_EQ(outcome(schema), "");

  Schema loop = schema_of({protocol({payload("Data", "Row", "bar")}),
                           row({ref("looped", "A", {{"ChartChannel", "x"}}), field("v", "Number", "y")}),
                           ref("A", "B"), ref("B", "A")});
  EXPECT_EQ(outcome(loop), "ChartChannel on 'looped' requires a version-one chart scalar");
}

TEST(ChartPlacement, FunctionsAndRepeatedRecords) {
  Schema schema = schema_of({row({field("k", "String", "x", "", {{"ChartChannel", "y"}})})});
  EXPECT_EQ(outcome(schema), "ChartChannel on 'k' may only be specified once");
  ExportedFunction f;
  f.NativeName = "draw";
  f.Attributes = {{"Cacheable", "true"}, {"ChartScale", "type=log"}, {"Chart", "bar"}};
  schema.Functions.push_back(f);
  // The functions are looked at while the entries are listed, before any entry is checked.
  EXPECT_EQ(outcome(schema), "ChartScale cannot be applied to function 'draw'");

  ExportedFunction g;
  g.NativeName = "show";
  g.Parameters = {builtin("rows", "List", {{"Chart", "bar"}}, {ref("", "Row")})};
  EXPECT_EQ(outcome(Schema{{row({field("k", "String", "")})}, {g}, {}, "", "", {}}),
            "Chart on 'rows' must be a Response or SubscriptionData payload");
}

TEST(ChartTraversal, NestedUnionsAndPayloadUnions) {
  // A variant without a role leads into a nested union, whose payloads are validated.
  Schema nested = schema_of({protocol({ref("Inner", "Sub")}),
                             builtin("Sub", "Union", {}, {payload("Data", "Row", "bar")}),
                             row({field("k", "String", "x")})});
  EXPECT_EQ(outcome(nested), "Chart mark 'bar' requires ChartChannel 'y'");
  // A payload whose type is a union is not entered.
  Schema payload_union = schema_of({protocol({ref("Data", "Sub", {{"Response", "true"}})}),
                                    builtin("Sub", "Union", {}, {payload("Deep", "Row", "bar")}), row()});
  EXPECT_EQ(outcome(payload_union), "Chart on 'Deep' must be a Response or SubscriptionData payload");
  // Unions that lead into each other end the traversal.
  Schema cycle = schema_of({protocol({ref("Sub", "Sub"), payload("Data", "Row", "bar")}),
                            builtin("Sub", "Union", {}, {ref("Back", "Proto"), payload("More", "Row", "bar")}), row()});
  EXPECT_EQ(outcome(cycle), "");
}

TEST(ChartShapes, MarksAndCompositions) {
  auto with_data = [](TypeEntry data) { return outcome(schema_of({protocol({std::move(data)}), row()})); };
  const AttributeList response = {{"Response", "true"}};
  auto attrs = [&](std::string chart) {
    AttributeList list = response;
    list.push_back({"Chart", std::move(chart)});
    return list;
  };
  EXPECT_EQ(with_data(builtin("Data", "String", attrs("bar"))), "Chart 'Data' with mark 'bar' must have shape List<Table>");
  EXPECT_EQ(with_data(builtin("Data", "List", attrs("line"), {builtin("", "String")})),
            "Chart 'Data' with mark 'line' must have shape List<Table>");
  EXPECT_EQ(with_data(builtin("Data", "List", attrs("line"), {ref("", "Row"), ref("", "Row")})),
            "Chart 'Data' with mark 'line' must have shape List<Table>");
  EXPECT_EQ(with_data(builtin("Data", "List", attrs("layer"), {ref("", "Row")})),
            "Chart composition 'Data' must be a Table");
  EXPECT_EQ(with_data(builtin("Data", "Table", attrs("hconcat"))), "Chart composition 'Data' must contain chart children");
  EXPECT_EQ(with_data(builtin("Data", "Table", attrs("vconcat"),
                              {builtin("a", "List", {{"Chart", "bar"}}, {ref("", "Row")}), builtin("note", "String")})),
            "Chart composition child 'note' must independently carry Chart");
  // A composition's child is validated as a chart of its own.
  EXPECT_EQ(with_data(builtin("Data", "Table", attrs("layer"), {builtin("a", "List", {{"Chart", "arc"}}, {ref("", "Row")})})),
            "Chart mark 'arc' requires ChartChannel 'theta'");
}

// A composition that contains itself is validated once and its scales shared once.
TEST(ChartShapes, CompositionThatContainsItself) {
  Schema schema = schema_of({protocol({ref("Data", "Comp", {{"Response", "true"}})}),
                             builtin("Comp", "Table", {{"Chart", "layer"}},
                                     {builtin("a", "List", {{"Chart", "point"}}, {ref("", "Row")}), ref("again", "Comp")}),
                             row({field("k", "String", "x"), field("v", "Number", "y", "id=s,min=0")})});
  EXPECT_EQ(outcome(schema), "");
}

}  // namespace
