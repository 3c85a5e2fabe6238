// Scale ids shared across the charts of one payload, compositions included.
#include <gtest/gtest.h>

#include "chart_fixture.h"

using namespace chart_fixture;

namespace {

// A child chart of a composition: a list of the rows `row`.
TypeEntry child(std::string name, std::string row, std::string mark) {
  return builtin(std::move(name), "List", {{"Chart", std::move(mark)}}, {ref("", std::move(row))});
}

// "Proto" with the response "Data", a `kind` composition of `children`, and the row types `rows`.
Schema composition(std::string kind, std::vector<TypeEntry> children, std::vector<TypeEntry> rows) {
  Schema schema;
  TypeEntry data = builtin("Data", "Table", {{"Response", "true"}, {"Chart", std::move(kind)}}, std::move(children));
  schema.Types.push_back(protocol({std::move(data)}));
  for (TypeEntry& row : rows) schema.Types.push_back(std::move(row));
  return schema;
}

TypeEntry row(std::string name, std::vector<TypeEntry> fields) {
  return builtin(std::move(name), "Table", {}, std::move(fields));
}

// Two layered point charts over the rows A and B; the y fields carry the scales `a` and `b`.
std::string layered(std::string a, std::string b) {
  return outcome(composition("layer", {child("first", "A", "point"), child("second", "B", "point")},
                             {row("A", {field("k", "String", "x"), field("v", "Number", "y", std::move(a))}),
                              row("B", {field("k", "String", "x"), field("w", "Number", "y", std::move(b))})}));
}

TEST(SharedScales, PropertiesAgreeOrAreGivenOnce) {
  EXPECT_EQ(layered("id=s", "id=s"), "");
  EXPECT_EQ(layered("id=s,min=0", "id=s"), "");
  EXPECT_EQ(layered("id=s", "id=s,min=0,reverse=true"), "");
  EXPECT_EQ(layered("id=s,min=0", "id=s,min=0"), "");
  EXPECT_EQ(layered("id=s,min=0", "id=s,min=1"), "Shared ChartScale id 's' conflicts on 'min'");
  EXPECT_EQ(layered("id=s,zero=true", "id=s,zero=false"), "Shared ChartScale id 's' conflicts on 'zero'");
  EXPECT_EQ(layered("id=s,reverse=true", "id=s,reverse=false"), "Shared ChartScale id 's' conflicts on 'reverse'");
  // The guide is not merged; different ids are not compared.
  EXPECT_EQ(layered("id=s,guide=none", "id=s,guide=auto"), "");
  EXPECT_EQ(layered("id=s,min=0", "id=t,min=1"), "");
  EXPECT_EQ(layered("min=0", "min=1"), "");
}

TEST(SharedScales, ChannelClassKindAndScaleTypeMustMatch) {
  EXPECT_EQ(layered("id=s", "id=s,type=log"), "Shared ChartScale id 's' has incompatible channel or scalar types");
  EXPECT_EQ(layered("id=s,type=linear", "id=s"), "");

  // An x field and a color field within one chart.
  EXPECT_EQ(outcome(mark_chart("point", {field("k", "String", "x", "id=c"), field("v", "Number", "y"),
                                         field("c", "String", "color", "id=c")})),
            "Shared ChartScale id 'c' has incompatible channel or scalar types");
  // Numbers and dates written as numbers differ.
  EXPECT_EQ(outcome(composition("hconcat", {child("first", "A", "line"), child("second", "B", "line")},
                                {row("A", {field("d", "Number", "x", "id=t", {{"DateOnly", "true"}}),
                                           field("v", "Number", "y")}),
                                 row("B", {field("n", "Number", "x", "id=t"), field("v", "Number", "y")})})),
            "Shared ChartScale id 't' has incompatible channel or scalar types");
}

// The effective scale type comes from the mark when none is declared: a text on x is banded in a
// bar chart and a point scale in a point chart.
TEST(SharedScales, DefaultScaleTypesDependOnTheMark) {
  auto shared_x = [](std::string first_mark, std::string second_mark) {
    return outcome(composition("vconcat", {child("first", "A", first_mark), child("second", "B", second_mark)},
                               {row("A", {field("k", "String", "x", "id=cat"), field("v", "Number", "y")}),
                                row("B", {field("k", "String", "x", "id=cat"), field("w", "Number", "y")})}));
  };
  EXPECT_EQ(shared_x("bar", "bar"), "");
  EXPECT_EQ(shared_x("point", "line"), "");
  EXPECT_EQ(shared_x("bar", "point"), "Shared ChartScale id 'cat' has incompatible channel or scalar types");
}

// Two enumerations share a scale only when they are the same enumeration.
TEST(SharedScales, EnumerationsByIdentity) {
  auto shared = [](std::string first, std::string second) {
    Schema schema = mark_chart("bar", {ref("a", first, {{"ChartChannel", "x"}, {"ChartScale", "id=e"}}),
                                       field("v", "Number", "y"),
                                       ref("b", second, {{"ChartChannel", "color"}, {"ChartScale", "id=f"}}),
                                       ref("c", "Colour", {{"ChartChannel", "shape"}, {"ChartScale", "id=f"}})});
    schema.Types.push_back(builtin("Colour", "Enumeration", {}, {builtin("Red", "Number")}));
    schema.Types.push_back(builtin("Mood", "Enumeration", {}, {builtin("Calm", "Number")}));
    return outcome(schema);
  };
  // color and shape are different channel classes whatever the enumerations.
  EXPECT_EQ(shared("Colour", "Colour"), "Shared ChartScale id 'f' has incompatible channel or scalar types");

  auto same_class = [](std::string first, std::string second) {
    Schema schema = composition(
        "layer", {child("first", "A", "bar"), child("second", "B", "bar")},
        {row("A", {ref("e", first, {{"ChartChannel", "x"}, {"ChartScale", "id=e"}}), field("v", "Number", "y")}),
         row("B", {ref("e", second, {{"ChartChannel", "x"}, {"ChartScale", "id=e"}}), field("v", "Number", "y")})});
    schema.Types.push_back(builtin("Colour", "Enumeration", {}, {builtin("Red", "Number")}));
    schema.Types.push_back(builtin("Mood", "Enumeration", {}, {builtin("Calm", "Number")}));
    return outcome(schema);
  };
  EXPECT_EQ(same_class("Colour", "Colour"), "");
  EXPECT_EQ(same_class("Colour", "Mood"), "Shared ChartScale id 'e' has incompatible channel or scalar types");
}

// Properties merge over the fields of an id: the third chart conflicts with what the second added.
TEST(SharedScales, MergedPropertiesAcrossNestedCompositions) {
  TypeEntry inner = builtin("inner", "Table", {{"Chart", "hconcat"}},
                            {child("second", "B", "point"), child("third", "C", "point")});
  Schema schema = composition("vconcat", {child("first", "A", "point"), std::move(inner)},
                              {row("A", {field("k", "String", "x"), field("v", "Number", "y", "id=s")}),
                               row("B", {field("k", "String", "x"), field("v", "Number", "y", "id=s,max=5")}),
                               row("C", {field("k", "String", "x"), field("v", "Number", "y", "id=s,max=6")})});
  EXPECT_EQ(outcome(schema), "Shared ChartScale id 's' conflicts on 'max'");
}

// Each payload variant starts a table of its own.
TEST(SharedScales, PayloadVariantsDoNotShare) {
  Schema schema;
  schema.Types.push_back(protocol({payload("Now", "A", "point"), payload("Later", "B", "point", "SubscriptionData")}));
  schema.Types.push_back(row("A", {field("k", "String", "x"), field("v", "Number", "y", "id=s,min=0")}));
  schema.Types.push_back(row("B", {field("k", "String", "x"), field("v", "Number", "y", "id=s,min=1")}));
  EXPECT_EQ(outcome(schema), "");
}

}  // namespace
