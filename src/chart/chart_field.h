#pragma once
// A field of a chart row that carries "ChartChannel", with what the chart rules read from it:
//   #[kestrion_chart_channel(y)] #[kestrion_chart_scale(kind = log, min = 1)] pub speed: f64
// has the roles [y], the scale properties type=log and min=1, and the resolved kind "Number".

#include <string_view>
#include <utility>
#include <vector>

#include "model/resolve_entry.h"
#include "model/type_entry.h"

struct ChartField {
  const TypeEntry* entry = nullptr;     // the row's child as written; names the field in messages
  const TypeEntry* resolved = nullptr;  // `entry` resolved
  std::string_view type;                // the resolved `Type`
  bool formatted_text = false;          // carries "FormattedText"
  bool date_only = false;               // carries "DateOnly"
  std::vector<std::string_view> roles;  // the "ChartChannel" roles, in canonical order
  bool has_scale = false;               // carries "ChartScale"
  OrderedStrings scale;                 // the "ChartScale" properties, key to value
};

// Reads `field`, which carries "ChartChannel". The views point into the schema.
ChartField read_chart_field(const TypesByName& index, const TypeEntry& field);

// The properties of a "ChartScale" value: "key=value" pieces joined with ","; a later key replaces
// an earlier one and a piece without "=" is ignored.
OrderedStrings parse_scale_properties(std::string_view value);

// The scale type ("type" property), or empty when the field declares none.
std::string_view scale_type(const ChartField& field);

// A kind a scale takes as categories: a discrete kind, or Bytes holding formatted text.
bool has_discrete_type(const ChartField& field);
// A plain number: not a date written as a number.
bool is_quantitative(const ChartField& field);
// A field the chart treats as categories: a discrete type, a number or date on a band or point
// scale, or a plain number on an ordinal scale.
bool is_discrete_field(const ChartField& field);
bool is_continuous_field(const ChartField& field);

// The fields of one chart by single-field role; tooltip and detail are never entered.
struct ChannelMap {
  std::vector<std::pair<std::string_view, ChartField>> roles;
};

const ChartField* find_channel(const ChannelMap& channels, std::string_view role);
