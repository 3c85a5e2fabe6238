// The calendar date of DateOnly values, and the DateOnly rules over small trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/rules/date_only.h"
#include "../../entries.h"

namespace {

using entries::node;
using entries::number;
using entries::ref;

// The table checks leap years: 2024 and 2000 have a Feb 29, but 1900, 2023 and 2100 do not, and
// year 0000 counts as having one. It also checks month and day bounds (month 13 or 00, day 00 or
// 32, April 31) and an exact eight-digit length. It rejects separators, a leading space, a letter
// O and a full-width digit.
TEST(DateOnly, CalendarDates) {
  struct Case {
    const char* value;
    bool valid;
  } cases[] = {
      {"20240229", true},   {"20230229", false},  {"19000229", false}, {"20000229", true},
      {"00000229", true},   {"21000229", false},  {"20240228", true},  {"20241231", true},
      {"20240431", false},  {"20240430", true},   {"20241301", false}, {"20240001", false},
      {"20240100", false},  {"20240132", false},  {"2024-01-01", false}, {"2024011", false},
      {"202401011", false}, {"", false},          {" 20240101", false}, {"2024O101", false},
      {"99991231", true},   {"２0240101", false},
  };
  // The streamed value names the failing date in the assertion output.
  for (const Case& c : cases) EXPECT_EQ(is_calendar_date(c.value), c.valid) << c.value;
}

// Each case yields its own message: a "false" or repeated record, a f64 or String host, a pairing
// with EnumSource or TimeInterval, or a Fixed or Default that is not a yyyyMMdd date. When both
// pairings are present, TimeInterval is the one reported.
TEST(DateOnly, Rules) {
  std::vector<TypeEntry> types;
  types.push_back(number("Day", "u32", {{"DateOnly", "true"}}));
  // BadDay carries an invalid Default. The 'late' case below passes because the referring node's
  // own valid Default is judged instead.
  types.push_back(number("BadDay", "u32", {{"DateOnly", "true"}, {"Default", "20230229"}}));
  // Each case is checked as the single root, and an empty error means no status came back.
  struct Case {
    TypeEntry node;
    std::string error;
  } cases[] = {
      {number("day", "u32", {{"DateOnly", "true"}, {"Default", "20240229"}}), ""},
      {number("day", "u64", {{"DateOnly", "false"}}), "DateOnly on 'day' must be the marker value true"},
      {number("day", "u64", {{"DateOnly", "true"}, {"DateOnly", "true"}}),
       "DateOnly on 'day' must be the marker value true"},
      {number("day", "f64", {{"DateOnly", "true"}}), "DateOnly on 'day' requires an integer Number host type"},
      {node("day", "String", {{"DateOnly", "true"}}), "DateOnly on 'day' requires an integer Number host type"},
      {number("day", "u32", {{"DateOnly", "true"}, {"EnumSource", "$"}, {"TimeInterval", "true"}}),
       "DateOnly on 'day' cannot be combined with TimeInterval"},
      {number("day", "u32", {{"DateOnly", "true"}, {"EnumSource", "$"}}),
       "DateOnly on 'day' cannot be combined with EnumSource"},
      {number("day", "u32", {{"DateOnly", "true"}, {"Fixed", "20241301"}}),
       "Fixed value '20241301' on DateOnly 'day' must be a valid yyyyMMdd calendar date"},
      // Through a named type: the host's records count, and the node's own come first.
      {ref("day", "Day", {{"Default", "2024011"}}),
       "Default value '2024011' on DateOnly 'day' must be a valid yyyyMMdd calendar date"},
      {ref("day", "Day"), ""},
      {ref("late", "BadDay", {{"Default", "20240101"}}), ""},
      // Children are checked; the root passes.
      {node("Row", "Table", {}, {node("cells", "List", {}, {number("", "i8", {{"DateOnly", "true"}, {"Default", "1"}})})}),
       "Default value '1' on DateOnly '' must be a valid yyyyMMdd calendar date"},
  };
  for (const Case& c : cases) {
    // A null status reads as a pass, so it compares equal to the empty expected message.
    Status status = check_date_only(types, {c.node});
    EXPECT_EQ(status ? status->message : "", c.error) << c.node.NativeName;
  }
}

// The record found only on the referred top-level type, or only deep below the checked roots, is
// still judged: neither list alone tells whether the rule has anything to check.
TEST(DateOnly, RecordOnOneSideOnly) {
  // The record and the float host exist only on the named type Day. The error is still reported
  // under the referring node's name 'day'.
  const std::vector<TypeEntry> dated_types = {number("Day", "f64", {{"DateOnly", "true"}})};
  Status status = check_date_only(dated_types, {ref("day", "Day")});
  EXPECT_EQ(status ? status->message : "", "DateOnly on 'day' requires an integer Number host type");

  const std::vector<TypeEntry> nested = {
      node("Row", "Table", {}, {node("cells", "List", {}, {number("cell", "f64", {{"DateOnly", "true"}})})})};
  // With no named types at all, the record two levels below the root is still found and judged.
  status = check_date_only({}, nested);
  EXPECT_EQ(status ? status->message : "", "DateOnly on 'cell' requires an integer Number host type");
  // Through a ref, only the records on the referred type itself are judged, not those below it. So
  // this passes even though Row holds the failing cell.
  EXPECT_FALSE(check_date_only(nested, {ref("row", "Row")}));
}

}  // namespace
