// The rules of a chart as a whole: each mark with its required channels present and one missing,
// position families, secondary channels, bars and rectangles, offsets.
#include <gtest/gtest.h>

#include "chart_fixture.h"

using namespace chart_fixture;

namespace {

// expected holds the exact check_charts message, or "" when the chart is meant to pass.
struct Case {
  std::string mark;
  std::vector<TypeEntry> fields;
  std::string expected;
};

// These build String or Number row fields whose ChartChannel is `role`, plus ChartScale when
// `scale` is non-empty.
TypeEntry text(std::string name, std::string role, std::string scale = "") {
  return field(std::move(name), "String", std::move(role), std::move(scale));
}
TypeEntry number(std::string name, std::string role, std::string scale = "") {
  return field(std::move(name), "Number", std::move(role), std::move(scale));
}

// Each case becomes a schema from mark_chart: the protocol "Proto" with one Response payload
// "Data", a `mark` chart over the table "Row" holding c.fields.
void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string label = c.mark + ":";
    // Attributes.front() is the ChartChannel entry, because every field here is built with a role.
    // A case of text("k", "x") and number("v", "y") under "point" is labelled "point: k=x v=y".
    for (const TypeEntry& f : c.fields) label += " " + f.NativeName + "=" + f.Attributes.front().Value;
    EXPECT_EQ(outcome(mark_chart(c.mark, c.fields)), c.expected) << label;
  }
}

// Each mark appears once with its channels complete, then with one channel removed. Rule also
// needs a secondary endpoint (x2 or y2), and arc accepts radius only together with radius2.
TEST(ChartMarks, RequiredChannels) {
  run({
      {"point", {text("k", "x"), number("v", "y")}, ""},
      {"point", {number("v", "y")}, "Chart mark 'point' requires ChartChannel 'x'"},
      {"line", {field("t", "DateTime", "x"), number("v", "y")}, ""},
      {"line", {field("t", "DateTime", "x")}, "Chart mark 'line' requires ChartChannel 'y'"},
      {"area", {field("t", "DateTime", "x"), number("v", "y")}, ""},
      {"area", {number("v", "y")}, "Chart mark 'area' requires ChartChannel 'x'"},
      {"bar", {text("k", "x"), number("v", "y")}, ""},
      {"bar", {text("k", "x")}, "Chart mark 'bar' requires ChartChannel 'y'"},
      {"rect", {text("a", "x"), text("b", "y"), number("v", "color")}, ""},
      {"rect", {text("b", "y")}, "Chart mark 'rect' requires ChartChannel 'x'"},
      {"rule", {number("lo", "x"), number("hi", "x2"), text("k", "y")}, ""},
      {"rule", {number("lo", "x"), number("hi", "x2")}, "Chart mark 'rule' requires ChartChannel 'y'"},
      {"rule", {number("a", "x"), number("b", "y")}, "Chart mark 'rule' requires x2 or y2"},
      {"arc", {number("from", "theta"), number("to", "theta2")}, ""},
      {"arc", {number("from", "theta"), number("to", "theta2"), number("r0", "radius"), number("r1", "radius2")}, ""},
      {"arc", {number("from", "theta")}, "Chart mark 'arc' requires ChartChannel 'theta2'"},
      {"arc", {number("from", "theta"), number("to", "theta2"), number("r0", "radius")},
       "Chart mark 'arc' requires both radius and radius2"},
      {"text", {number("a", "x"), number("b", "y"), text("label", "text")}, ""},
      {"text", {number("a", "x"), number("b", "y")}, "Chart mark 'text' requires ChartChannel 'text'"},
  });
}

// A type mismatch between x and x2 fails even when only DateOnly differs, since a Number marked
// DateOnly counts as a date. Area refuses a log y only as a baseline area: with y2 and min=1, the
// same log y passes.
TEST(ChartMarks, SecondaryChannelsAndPositionFamilies) {
  run({
      // The pair rules come before the mark's own requirements.
      {"point", {number("e", "x2"), number("v", "y")}, "ChartChannel 'x2' requires 'x'"},
      {"arc", {number("to", "theta2")}, "ChartChannel 'theta2' requires 'theta'"},
      {"bar", {number("a", "x"), field("b", "DateTime", "x2"), text("k", "y")},
       "ChartChannel 'x2' must use the same scalar type as 'x'"},
      {"bar", {number("a", "x"), field("b", "Number", "x2", "", {{"DateOnly", "true"}}), text("k", "y")},
       "ChartChannel 'x2' must use the same scalar type as 'x'"},
      {"bar", {number("a", "x", "type=point"), number("b", "x2"), text("k", "y")},
       "ChartChannel 'x2' requires continuous 'x'"},
      {"area", {number("a", "x"), number("b", "x2"), number("c", "y"), number("d", "y2")},
       "Chart mark 'area' may use x2 or y2, not both"},
      {"area", {field("t", "DateTime", "x"), number("v", "y", "type=log")},
       "Baseline Chart mark 'area' cannot use a log y scale"},
      {"area", {field("t", "DateTime", "x"), number("lo", "y", "type=log,min=1"), number("hi", "y2")}, ""},
      {"arc", {number("from", "theta"), number("to", "theta2"), text("k", "x")},
       "Chart mark 'arc' cannot carry Cartesian position channels"},
      {"point", {text("k", "x"), number("v", "y"), number("a", "theta")},
       "Chart mark 'point' cannot carry polar position channels"},
      {"line", {number("a", "x"), number("b", "x2"), number("v", "y")},
       "Chart mark 'line' cannot carry secondary endpoints"},
      {"text", {number("a", "x"), number("v", "y"), number("c", "y2"), text("l", "text")},
       "Chart mark 'text' cannot carry secondary endpoints"},
  });
}

// A one-sided bar needs exactly one discrete axis and one quantitative axis. DateTime is
// continuous but not quantitative, so it fails on either axis. With x2, y may be discrete (String,
// even on a point scale) or a quantitative Number, but DateTime is rejected. A bar carrying both
// x2 and y2 passes. A rect axis passes when it is discrete or paired with its secondary.
TEST(ChartMarks, BarsAndRectangles) {
  run({
      {"bar", {number("v", "x"), text("k", "y")}, ""},
      {"bar", {text("k", "x"), number("v", "y", "type=log")},
       "One-sided Chart mark 'bar' cannot use a log quantitative scale"},
      {"bar", {number("a", "x"), number("b", "y")}, "One-sided Chart mark 'bar' requires one discrete and one quantitative axis"},
      {"bar", {text("k", "x"), field("t", "DateTime", "y")},
       "One-sided Chart mark 'bar' requires one discrete and one quantitative axis"},
      {"bar", {field("t", "DateTime", "x"), text("k", "y")},
       "One-sided Chart mark 'bar' requires one discrete and one quantitative axis"},
      {"bar", {text("a", "x"), text("b", "y")}, "One-sided Chart mark 'bar' requires one discrete and one quantitative axis"},
      // A number on a band scale is a category axis.
      {"bar", {number("n", "x", "type=band"), number("v", "y")}, ""},
      // Ranged bars: a histogram, a span along discrete categories, a box.
      {"bar", {number("lo", "x"), number("hi", "x2"), number("count", "y")}, ""},
      {"bar", {number("lo", "x"), number("hi", "x2"), text("k", "y")}, ""},
      {"bar", {number("lo", "x"), number("hi", "x2"), field("t", "DateTime", "y")},
       "Chart mark 'bar' with x2 requires continuous x and either discrete y or quantitative Number y"},
      {"bar", {number("lo", "x"), number("hi", "x2"), number("count", "y", "type=log")},
       "Histogram Chart mark 'bar' cannot use a log y scale"},
      {"bar", {number("lo", "x"), number("hi", "x2"), text("k", "y", "type=point")}, ""},
      {"bar", {text("k", "x"), number("lo", "y"), number("hi", "y2")}, ""},
      {"bar", {number("a", "x"), number("lo", "y"), number("hi", "y2")},
       "Chart mark 'bar' with y2 requires discrete x and continuous y"},
      {"bar", {number("a", "x"), number("b", "x2"), number("c", "y"), number("d", "y2")}, ""},
      {"rect", {text("a", "x"), text("b", "y")}, ""},
      {"rect", {number("a", "x"), number("b", "x2"), text("c", "y")}, ""},
      {"rect", {number("a", "x"), text("c", "y")}, "Chart mark 'rect' requires each axis to be ranged or banded"},
      {"rect", {text("a", "x"), number("c", "y")}, "Chart mark 'rect' requires each axis to be ranged or banded"},
  });
}

// An offset needs its axis to be a discrete band. A String on x in a point chart defaults to a
// point scale and fails, unless "type=band" is declared. A Number declared "type=band" accepts an
// offset. For arc, xOffset counts as a Cartesian channel and is reported as such.
TEST(ChartMarks, OffsetsSubdivideABand) {
  run({
      {"bar", {text("k", "x"), text("group", "xOffset"), number("v", "y")}, ""},
      {"bar", {number("v", "x"), text("k", "y"), text("group", "yOffset")}, ""},
      {"point", {text("k", "x"), text("group", "xOffset"), number("v", "y")},
       "ChartChannel 'xOffset' requires a discrete x band"},
      {"point", {text("k", "x", "type=band"), text("group", "xOffset"), number("v", "y")}, ""},
      {"bar", {number("v", "x"), number("n", "y", "type=band"), text("group", "yOffset")}, ""},
      {"bar", {number("v", "x", "type=point"), number("n", "y"), text("group", "xOffset")},
       "ChartChannel 'xOffset' requires a discrete x band"},
      {"arc", {number("from", "theta"), number("to", "theta2"), text("g", "xOffset")},
       "Chart mark 'arc' cannot carry Cartesian position channels"},
  });
}

}  // namespace
