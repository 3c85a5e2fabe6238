// The rules of one chart row field: its kind, its roles, and its scale.
#include <gtest/gtest.h>

#include "chart_fixture.h"

using namespace chart_fixture;

namespace {

// One chart: a mark name, its row fields, and the expected outcome text, which is empty when
// mark_chart accepts the chart.
struct Case {
  std::string mark;
  std::vector<TypeEntry> fields;
  std::string expected;
};

// Records passed as the last argument of field. With kFormattedText a Bytes field becomes a valid
// channel. With kDateOnly a Number field takes date scales such as utc instead of linear.
const AttributeList kFormattedText = {{"FormattedText", "true"}};
const AttributeList kDateOnly = {{"DateOnly", "true"}};

// A category axis and a measured axis that complete a point, line or bar chart.
TypeEntry kx() { return field("k", "String", "x"); }
// Most cases add kx() and vy(), or swap one of them for the field under test, so that any failure
// comes from that field rather than from a missing axis.
TypeEntry vy() { return field("v", "Number", "y"); }

// The failure label lists the mark and the NativeName of each field, because many cases share a
// mark and differ only in their fields.
void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string label = c.mark + ":";
    for (const TypeEntry& f : c.fields) label += " " + f.NativeName;
    EXPECT_EQ(outcome(mark_chart(c.mark, c.fields)), c.expected) << label;
  }
}

// As used here, field takes a name, a type, comma-separated ChartChannel roles, comma-separated
// ChartScale properties and records. An empty role string gives a field with no channel.
TEST(ChartChannels, FieldKindsAndRoles) {
  // A field may carry at most one scale-bearing role: x with color clashes, x with tooltip does
  // not. A scale-bearing role such as color may sit on one field only, while tooltip and detail
  // may repeat. A scale needs exactly one scale-bearing role and is refused on y2. Table and List
  // fields cannot be channels. A kind mismatch such as shape on Number is lifted by type=ordinal.
  run({
      {"bar", {kx(), vy()}, ""},
      // Fields without chart records are passed over; a scale needs a channel.
      {"point", {kx(), vy(), field("plain", "String", "")}, ""},
      {"point", {kx(), vy(), field("s", "Number", "", "type=log")}, "ChartScale on 's' requires ChartChannel"},
      {"point", {field("b", "Bytes", "x"), vy()}, "ChartChannel on 'b' requires a version-one chart scalar"},
      {"point", {field("b", "Bytes", "x", "", kFormattedText), vy()}, ""},
      {"point", {kx(), vy(), field("t", "Table", "tooltip")}, "ChartChannel on 't' requires a version-one chart scalar"},
      {"point", {kx(), vy(), field("l", "List", "detail")}, "ChartChannel on 'l' requires a version-one chart scalar"},
      {"point", {field("k", "String", "x,color"), vy()}, "Field 'k' may carry at most one scale-bearing ChartChannel role"},
      {"point", {field("k", "String", "x,tooltip"), vy()}, ""},
      // Role compatibility runs before the mark rules: x2 on a text fails here.
      {"point", {kx(), vy(), field("e", "String", "x2")}, "ChartChannel 'x2' is incompatible with String field 'e'"},
      {"point", {kx(), vy(), field("n", "Number", "shape")}, "ChartChannel 'shape' is incompatible with Number field 'n'"},
      {"point", {kx(), vy(), field("n", "Number", "shape", "type=ordinal")}, ""},
      {"point", {kx(), vy(), field("n", "Number", "strokeDash", "type=band")},
       "ChartScale type 'band' requires a discrete positional or facet channel"},
      {"point", {kx(), vy(), field("n", "Number", "size", "", kDateOnly)},
       "ChartChannel 'size' is incompatible with Number field 'n'"},
      {"point", {kx(), vy(), field("s", "String", "opacity")}, "ChartChannel 'opacity' is incompatible with String field 's'"},
      {"point", {kx(), vy(), field("t", "DateTime", "color")}, "ChartChannel 'color' is incompatible with DateTime field 't'"},
      {"point", {kx(), vy(), field("c", "Boolean", "color"), field("n", "Number", "size")}, ""},
      {"point", {kx(), vy(), field("c", "String", "color"), field("d", "Number", "color")},
       "ChartChannel role 'color' may occur on only one field"},
      {"point", {kx(), vy(), field("a", "String", "tooltip"), field("b", "Number", "tooltip,detail")}, ""},
      {"point", {kx(), vy(), field("a", "String", "tooltip", "id=a")},
       "ChartScale on 'a' requires exactly one scale-bearing ChartChannel role"},
      {"bar", {kx(), field("lo", "Number", "y"), field("hi", "Number", "y2", "type=linear")},
       "Secondary ChartChannel 'y2' on 'hi' cannot carry ChartScale"},
  });
}

TEST(ChartScales, TypesAndKinds) {
  // Each field kind admits its own scale types. FormattedText needs ordinal, band or point.
  // DateOnly needs time, utc, band or point. TimeOnly needs linear, and log and symlog need
  // Number. Identity scales need guide=none, no domain properties, a channel other than x, and a
  // String field for color. zero is allowed only on Number and never with log.
  run({
      {"point", {field("b", "Bytes", "x", "type=linear", kFormattedText), vy()},
       "FormattedText ChartScale on 'b' requires ordinal, band, or point"},
      {"point", {field("b", "Bytes", "x", "type=point", kFormattedText), vy()}, ""},
      {"point", {kx(), field("d", "Number", "y", "type=linear", kDateOnly)},
       "DateOnly ChartScale on 'd' requires time, utc, band, or point"},
      {"line", {field("d", "Number", "x", "type=utc", kDateOnly), vy()}, ""},
      {"point", {kx(), vy(), field("c", "String", "color", "type=identity,min=0")},
       "Identity ChartScale cannot declare domain properties"},
      {"point", {kx(), vy(), field("c", "String", "color", "type=identity,reverse=false,guide=none")},
       "Identity ChartScale cannot declare domain properties"},
      {"point", {kx(), vy(), field("c", "String", "color", "type=identity,guide=auto")},
       "Identity ChartScale requires guide=none"},
      {"point", {field("k", "String", "x", "type=identity,guide=none"), vy()},
       "Identity ChartScale is not valid for ChartChannel 'x'"},
      {"point", {kx(), vy(), field("c", "Boolean", "color", "type=identity,guide=none")},
       "Identity ChartScale for 'color' requires String"},
      {"point",
       {kx(), vy(), field("c", "String", "color", "type=identity,guide=none"),
        field("s", "Number", "size", "type=identity,guide=none")},
       ""},
      {"point", {field("k", "String", "x", "type=time"), vy()}, "Temporal ChartScale on 'k' requires DateTime or DateOnly"},
      {"line", {field("t", "DateTime", "x", "type=utc"), vy()}, ""},
      {"line", {field("t", "DateTime", "x", "type=linear"), vy()}, ""},
      {"point", {field("t", "DateTime", "x", "type=ordinal"), vy()},
       "DateTime ChartScale on 't' requires time, utc, band, or point"},
      {"point", {field("t", "TimeOnly", "x", "type=band"), vy()}, "TimeOnly ChartScale on 't' requires linear"},
      {"point", {field("t", "DateTime", "x", "type=symlog"), vy()}, "symlog ChartScale on 't' requires Number"},
      {"point", {kx(), vy(), field("c", "String", "color", "type=log")}, "log ChartScale on 'c' requires Number"},
      {"point", {kx(), field("v", "Number", "y", "type=log,zero=false")}, "ChartScale type 'log' cannot declare zero"},
      {"point", {kx(), field("v", "Number", "y", "type=linear,zero=true")}, ""},
      {"point", {field("k", "String", "x", "zero=true"), vy()}, "ChartScale zero on 'k' requires Number"},
      {"line", {field("d", "Number", "x", "type=time,zero=false", kDateOnly), vy()}, "ChartScale zero on 'd' requires Number"},
      {"point", {kx(), vy(), field("c", "String", "color", "type=band")},
       "ChartScale type 'band' requires a discrete positional or facet channel"},
      {"point", {kx(), vy(), field("c", "String", "column", "type=band")}, ""},
      // Only a date kept as text can bring a temporal scale this far on a paint channel.
      {"point", {kx(), vy(), field("c", "String", "color", "type=time", kDateOnly)},
       "Paint channel 'color' cannot use ChartScale type 'time'"},
  });
}

// min, max and mid are compared as numbers, so 1e3 exceeds 999 and +5 exceeds 4, while equal
// bounds pass. Log scales need every given value above zero, and sqrt scales need none below zero.
TEST(ChartScales, Domains) {
  // Bounds need a continuous scale. An untyped String x fails and an ordinal Number y fails, while
  // a DateTime x with min=0 passes. mid needs a continuous quantitative paint channel, so it fails
  // on y and on an ordinal color. mid must also lie within the given bounds: with only min=3,
  // mid=2 is already outside.
  run({
      {"point", {kx(), field("v", "Number", "y", "type=log,min=1,max=0")}, "ChartScale min must not exceed max on 'v'"},
      // Values compare as numbers, not as texts.
      {"point", {kx(), field("v", "Number", "y", "min=1e3,max=999")}, "ChartScale min must not exceed max on 'v'"},
      {"point", {kx(), field("v", "Number", "y", "min=-0.5,max=-1")}, "ChartScale min must not exceed max on 'v'"},
      {"point", {kx(), field("v", "Number", "y", "min=+5,max=4")}, "ChartScale min must not exceed max on 'v'"},
      {"point", {kx(), field("v", "Number", "y", "min=9,max=10")}, ""},
      {"point", {kx(), field("v", "Number", "y", "min=2,max=2")}, ""},
      {"point", {kx(), vy(), field("c", "Number", "color", "min=0,max=1,mid=2")},
       "ChartScale mid must lie within its explicit domain on 'c'"},
      {"point", {kx(), vy(), field("c", "Number", "color", "min=3,mid=2")},
       "ChartScale mid must lie within its explicit domain on 'c'"},
      {"point", {kx(), field("v", "Number", "y", "type=log,min=0")}, "Log ChartScale values on 'v' must be positive"},
      {"point", {kx(), vy(), field("c", "Number", "color", "type=log,mid=-1")},
       "Log ChartScale values on 'c' must be positive"},
      {"point", {kx(), field("v", "Number", "y", "type=log,min=1e-5")}, ""},
      {"point", {kx(), field("v", "Number", "y", "type=sqrt,min=-0.5")}, "Sqrt ChartScale values on 'v' must be non-negative"},
      {"point", {kx(), field("v", "Number", "y", "type=sqrt,min=0")}, ""},
      // Bounds need a continuous scale of a continuous kind, declared or not.
      {"point", {field("k", "String", "x", "min=0"), vy()},
       "ChartScale domain bounds on 'k' require a continuous quantitative or temporal scale"},
      {"point", {kx(), field("v", "Number", "y", "type=ordinal,max=5")},
       "ChartScale domain bounds on 'v' require a continuous quantitative or temporal scale"},
      {"line", {field("t", "DateTime", "x", "min=0"), vy()}, ""},
      {"point", {kx(), field("v", "Number", "y", "mid=0")},
       "ChartScale mid on 'v' requires a continuous quantitative paint channel"},
      {"point", {kx(), vy(), field("c", "Number", "color", "type=ordinal,mid=1")},
       "ChartScale mid on 'c' requires a continuous quantitative paint channel"},
      {"point", {kx(), vy(), field("c", "Number", "color", "min=-1,max=1,mid=0")}, ""},
  });
}

}  // namespace
