/*
 * Builds a ChartField from a schema entry and answers what kind of values it holds.
 * read_chart_field resolves the entry through the index, reads its records and splits the
 * ChartChannel and ChartScale values on commas, so the roles and the field's type are views into
 * the schema, which must outlive the field. The kind predicates combine the resolved type, the
 * DateOnly and FormattedText flags and the scale's "type" property, and find_channel looks up the
 * map that the channel checks fill.
 */
#include "chart/chart_field.h"

#include "chart/chart_roles.h"
#include "model/record_names.h"

namespace {

// At least one piece always comes back: "" gives [""] and "a,,b" gives ["a", "", "b"]; pieces are
// not trimmed, so "x, y" gives "x" and " y".
std::vector<std::string_view> split_commas(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (true) {
    std::size_t comma = text.find(',');
    pieces.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return pieces;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

OrderedStrings parse_scale_properties(std::string_view value) {
  OrderedStrings properties;
  for (std::string_view piece : split_commas(value)) {
    std::size_t equals = piece.find('=');
    if (equals == std::string_view::npos) continue;
    // Only the first "=" splits, so "a=b=c" maps a to "b=c"; with a repeated key the last value
    // wins, so "type=log,min=1,type=linear" gives type=linear and min=1.
    properties.insert_or_assign(std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1)));
  }
  return properties;
}

ChartField read_chart_field(const TypesByName& index, const TypeEntry& field) {
  ChartField f;
  f.entry = &field;
  f.resolved = &resolve_entry(index, field);
  f.type = f.resolved->Type;
  f.formatted_text = carries_record(index, field, record::FormattedText);
  f.date_only = carries_record(index, field, record::DateOnly);
  if (const Attribute* channel = carried_record(index, field, record::ChartChannel))
    f.roles = split_commas(channel->Value);
  if (const Attribute* scale = carried_record(index, field, record::ChartScale)) {
    f.has_scale = true;
    f.scale = parse_scale_properties(scale->Value);
  }
  return f;
}

std::string_view scale_type(const ChartField& field) {
  const std::string* type = field.scale.find("type");
  return type != nullptr ? std::string_view(*type) : std::string_view();
}

bool has_discrete_type(const ChartField& field) {
  return chart_roles::contains(chart_roles::kDiscreteKinds, field.type) ||
         (field.formatted_text && field.type == "Bytes");
}

bool is_quantitative(const ChartField& field) { return field.type == "Number" && !field.date_only; }

bool is_discrete_field(const ChartField& field) {
  std::string_view st = scale_type(field);
  if (has_discrete_type(field)) return true;
  // A Number, any DateOnly field or a DateTime counts as categories on a band or point scale;
  // TimeOnly does not.
  if ((st == "band" || st == "point") && (field.type == "Number" || field.date_only || field.type == "DateTime"))
    return true;
  // is_quantitative excludes DateOnly numbers, so a date on an ordinal scale is categories only
  // when its type is itself discrete.
  return is_quantitative(field) && st == "ordinal";
}

bool is_continuous_field(const ChartField& field) {
  return chart_roles::contains(chart_roles::kContinuousKinds, field.type);
}

const ChartField* find_channel(const ChannelMap& channels, std::string_view role) {
  // Linear search in insertion order; the pointer refers into `channels.roles` and no longer holds
  // once that vector grows.
  for (const auto& [name, field] : channels.roles)
    if (name == role) return &field;
  return nullptr;
}
