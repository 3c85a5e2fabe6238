// The small pure checks under the chart rules: role and kind groups, what a field counts as, the
// stored scale properties and the default scale types.
#include <gtest/gtest.h>

#include <string>

#include "attributes/chart_vocabulary.h"
#include "chart/chart_field.h"
#include "chart/chart_roles.h"
#include "chart/shared_scales.h"

namespace {

// Counts how many vocabulary roles pass each predicate. The fixed totals below mean that adding a
// role to the vocabulary, or moving one between groups, must also update these numbers.
TEST(ChartRoles, GroupsOfTheChannelVocabulary) {
  int scale_bearing = 0;
  int single_field = 0;
  for (std::string_view role : chart_vocabulary::kChannelRoles) {
    if (chart_roles::is_scale_bearing(role)) ++scale_bearing;
    if (chart_roles::is_single_field(role)) ++single_field;
  }
  EXPECT_EQ(scale_bearing, 23);
  EXPECT_EQ(single_field, 26);
  // Every group is made of channel roles only.
  auto all_roles = [](const auto& group) {
    // Each member of a group must also appear in kChannelRoles, and streaming the role names the
    // offending entry when one does not.
    for (std::string_view role : group)
      EXPECT_TRUE(chart_vocabulary::contains(chart_vocabulary::kChannelRoles, role)) << role;
  };
  all_roles(chart_roles::kScaleless);
  all_roles(chart_roles::kMultiField);
  all_roles(chart_roles::kSecondary);
  all_roles(chart_roles::kPaint);
  all_roles(chart_roles::kSizeLike);
  all_roles(chart_roles::kDiscreteOnly);
  all_roles(chart_roles::kBandable);
}

// channel_class maps a secondary role to its primary, so "x2" belongs to the same class as "x". A
// role with no pair, such as "xOffset", "color" or "column", is its own class.
TEST(ChartRoles, SecondaryRolesShareTheirPrimarysClass) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"x", "x"},         {"x2", "x"},           {"y2", "y"},         {"theta2", "theta"},
      {"radius2", "radius"}, {"xOffset", "xOffset"}, {"color", "color"}, {"column", "column"}};
  for (const auto& [role, expected] : cases) EXPECT_EQ(chart_roles::channel_class(role), expected) << role;
}

// What a field of a kind, with or without FormattedText or DateOnly and a scale type, counts as.
TEST(ChartField, DiscreteQuantitativeAndContinuous) {
  // The first four members are the inputs of a field. The last four are the expected results of
  // has_discrete_type, is_quantitative, is_discrete_field and is_continuous_field, in that order.
  struct Case {
    std::string type;
    bool formatted_text;
    bool date_only;
    std::string scale;
    bool discrete_type, quantitative, discrete, continuous;
  };
  // The table shows that the four answers are not exclusive. A Number on a band, point or ordinal
  // scale is both discrete and continuous. A field can also be neither, as with Bytes without
  // FormattedText, Table and List. DateTime is continuous without being quantitative.
  const Case cases[] = {
      {"String", false, false, "", true, false, true, false},
      {"Boolean", false, false, "", true, false, true, false},
      {"Enumeration", false, false, "", true, false, true, false},
      {"LanDevice", false, false, "", true, false, true, false},
      {"Number", false, false, "", false, true, false, true},
      {"Number", false, false, "type=log", false, true, false, true},
      {"Number", false, false, "type=ordinal", false, true, true, true},
      {"Number", false, false, "type=band", false, true, true, true},
      {"Number", false, false, "type=point", false, true, true, true},
      // A date written as a number is no quantity; on ordinal it stays continuous.
      {"Number", false, true, "", false, false, false, true},
      {"Number", false, true, "type=ordinal", false, false, false, true},
      {"Number", false, true, "type=band", false, false, true, true},
      {"DateTime", false, false, "", false, false, false, true},
      {"DateTime", false, false, "type=point", false, false, true, true},
      {"DateTime", false, false, "type=ordinal", false, false, false, true},
      {"TimeOnly", false, false, "type=band", false, false, false, true},
      {"Bytes", true, false, "", true, false, true, false},
      {"Bytes", false, false, "", false, false, false, false},
      {"Table", false, false, "", false, false, false, false},
      {"List", false, false, "", false, false, false, false},
  };
  for (const Case& c : cases) {
    ChartField f;
    f.type = c.type;
    f.formatted_text = c.formatted_text;
    f.date_only = c.date_only;
    // The scale string uses the comma-separated form the attribute reader stores for ChartScale.
    // The empty string yields no entries.
    f.scale = parse_scale_properties(c.scale);
    // For the row ("Number", date_only, "type=band") the label reads "Number DO type=band", so a
    // failure names its row.
    const std::string label = c.type + (c.formatted_text ? " FT" : "") + (c.date_only ? " DO" : "") + " " + c.scale;
    EXPECT_EQ(has_discrete_type(f), c.discrete_type) << label;
    EXPECT_EQ(is_quantitative(f), c.quantitative) << label;
    EXPECT_EQ(is_discrete_field(f), c.discrete) << label;
    EXPECT_EQ(is_continuous_field(f), c.continuous) << label;
  }
}

// Each result is rebuilt as key=value pairs joined by spaces in stored order. The expected strings
// therefore check both the values and their positions.
TEST(ChartField, ScaleProperties) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"id=a.b,type=log,min=1,max=1000", "id=a.b type=log min=1 max=1000"},
      // A later key replaces the earlier value in its place; a piece without "=" is ignored.
      {"min=1,guide,max=2,min=3", "min=3 max=2"},
      // Only the first "=" splits.
      {"id=a=b", "id=a=b"},
      {"type=", "type="},
  };
  for (const auto& [value, expected] : cases) {
    std::string shown;
    // Tracing "min=1,guide,max=2,min=3": "guide" has no "=" and is dropped, and the second min
    // replaces the first in its slot. The entries are min=3 and max=2, so shown becomes "min=3
    // max=2". The empty check keeps a leading space out.
    for (const auto& [key, v] : parse_scale_properties(value).entries) shown += (shown.empty() ? "" : " ") + key + "=" + v;
    EXPECT_EQ(shown, expected) << value;
  }
}

// default_scale_type depends on the kind, DateOnly, the role and the mark together. A String on x
// gives "band" under bar but "point" under point. On color or shape it gives "ordinal". A DateOnly
// Number on y gives "time".
TEST(SharedScales, DefaultScaleTypes) {
  struct Case {
    std::string type;
    bool date_only;
    std::string role, mark, expected;
  };
  const Case cases[] = {
      {"DateTime", false, "x", "bar", "time"},
      {"Number", true, "y", "point", "time"},
      {"Number", false, "color", "point", "linear"},
      {"TimeOnly", false, "x", "bar", "linear"},
      {"String", false, "xOffset", "point", "band"},
      {"String", false, "column", "line", "band"},
      {"String", false, "x", "bar", "band"},
      {"Enumeration", false, "y", "rect", "band"},
      {"String", false, "x", "point", "point"},
      {"Boolean", false, "y", "line", "point"},
      {"String", false, "color", "bar", "ordinal"},
      {"String", false, "shape", "point", "ordinal"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(default_scale_type(c.type, c.date_only, c.role, c.mark), c.expected)
        << c.type << " " << c.role << " " << c.mark;
}

}  // namespace
