#include "attributes/attribute_catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "attributes/macro_arguments.h"
#include "attributes/value_helpers.h"
#include "chart/chart_arguments.h"
#include "text/unicode.h"

namespace {

constexpr std::array<CatalogueRow, 40> kCatalogue = {{
    {"kestrion_export", Conversion::KeyedContent, "UnionContentName"},
    {"KestrionExport", Conversion::KeyedContent, "UnionContentName"},
    {"kestrion_ui_header", Conversion::Marker, "TableHeader"},
    {"kestrion_copy_from", Conversion::Stripped, "CopyFrom"},
    {"kestrion_read_only", Conversion::Marker, "ReadOnly"},
    {"kestrion_hidden", Conversion::Marker, "Hidden"},
    {"kestrion_default", Conversion::Default, "Default"},
    {"kestrion_time_interval", Conversion::Marker, "TimeInterval"},
    {"kestrion_unordered", Conversion::Marker, "Unordered"},
    {"kestrion_unique", Conversion::UniqueLevel, "Unique"},
    {"kestrion_cacheable", Conversion::Marker, "Cacheable"},
    {"cacheable", Conversion::Marker, "Cacheable"},
    {"kestrion_request", Conversion::Marker, "Request"},
    {"kestrion_response", Conversion::Marker, "Response"},
    {"kestrion_subscription_request", Conversion::Marker, "SubscriptionRequest"},
    {"kestrion_subscription_data", Conversion::Marker, "SubscriptionData"},
    {"kestrion_data_schema", Conversion::NonEmptyUnquoted, "FunctionDataSchema"},
    {"kestrion_function_data_schema", Conversion::NonEmptyUnquoted, "FunctionDataSchema"},
    {"kestrion_endpoint_server", Conversion::Marker, "EndpointServer"},
    {"kestrion_endpoint_schema", Conversion::Unquoted, "ProtocolSchema"},
    {"kestrion_endpoint_base_objects", Conversion::BaseObjects, "BaseObjects"},
    {"kestrion_protocol_conformance", Conversion::Conformance, "ProtocolConformance"},
    {"kestrion_next_request", Conversion::Unquoted, "NextRequest"},
    {"next_request", Conversion::Unquoted, "NextRequest"},
    {"kestrion_next_response", Conversion::Unquoted, "NextResponse"},
    {"next_response", Conversion::Unquoted, "NextResponse"},
    {"kestrion_number", Conversion::NumberBounds, ""},
    {"kestrion_size", Conversion::SizeBounds, ""},
    {"kestrion_date_only", Conversion::Marker, "DateOnly"},
    {"kestrion_formatted_text", Conversion::Marker, "FormattedText"},
    {"kestrion_enum", Conversion::EnumValues, "EnumValues"},
    {"kestrion_enum_source", Conversion::EnumSource, "EnumSource"},
    {"kestrion_string_resources", Conversion::Unquoted, "StringResources"},
    {"kestrion_permissions", Conversion::Verbatim, "Permissions"},
    {"kestrion_device_type", Conversion::Unquoted, "DeviceType"},
    {"kestrion_virtual_device_type", Conversion::Unquoted, "VirtualDevice"},
    {"kestrion_foreign_type", Conversion::SpacelessStripped, "ForeignTypeSchema"},
    {"kestrion_chart", Conversion::ChartMark, "Chart"},
    {"kestrion_chart_channel", Conversion::ChartChannel, "ChartChannel"},
    {"kestrion_chart_scale", Conversion::ChartScale, "ChartScale"},
}};

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Removes U+0020 only; other white space stays.
std::string without_spaces(std::string_view t) {
  std::string out;
  for (char c : t)
    if (c != ' ') out += c;
  return out;
}

// `default: v` and `default = v` give v; any other text is the value itself.
std::string default_value(std::string_view t) {
  std::string compact = without_spaces(t);
  if (starts_with(compact, "default:")) return strip_value(t.substr(t.find(':') + 1));
  if (starts_with(compact, "default=")) return strip_value(t.substr(t.find('=') + 1));
  return strip_value(t);
}

void add_keyed(AttributeList& out, std::string_view text, std::string_view key, std::string record) {
  if (std::optional<std::string> value = extract_keyed_value(text, key))
    add_attribute(out, std::move(record), std::move(*value));
}

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += items[i];
  }
  return out;
}

Status add_chart(AttributeList& out, const CatalogueRow& row, const std::optional<std::string>& text) {
  std::vector<MacroArgument> args = split_macro_arguments(text ? std::optional<std::string_view>(*text) : std::nullopt);
  Result<std::string> value = row.conversion == Conversion::ChartMark      ? convert_chart_mark(args)
                              : row.conversion == Conversion::ChartChannel ? convert_chart_channel(args)
                                                                           : convert_chart_scale(args);
  if (!value) return std::move(value).error();
  add_attribute(out, std::string(row.record), std::move(*value));
  return std::nullopt;
}

}  // namespace

bool is_kestrion_attribute(std::string_view name) {
  return starts_with(name, "kestrion_") || starts_with(name, "Kestrion") || name == "cacheable" ||
         name == "next_request" || name == "next_response";
}

const CatalogueRow* find_catalogue_row(std::string_view name) {
  for (const CatalogueRow& row : kCatalogue)
    if (row.name == name) return &row;
  return nullptr;
}

Status convert_attribute(const CatalogueRow& row, const std::optional<std::string>& text, AttributeList& out) {
  std::string record(row.record);
  switch (row.conversion) {
    case Conversion::Marker:
      add_attribute(out, std::move(record), "true");
      return std::nullopt;
    case Conversion::UniqueLevel: {
      std::int32_t level = 99;
      if (text)
        if (std::optional<std::int32_t> given = parse_i32(without_spaces(*text))) level = *given;
      add_attribute(out, std::move(record), std::to_string(level));
      return std::nullopt;
    }
    case Conversion::ChartMark:
    case Conversion::ChartChannel:
    case Conversion::ChartScale:
      return add_chart(out, row, text);
    default:
      break;
  }

  if (!text) return std::nullopt;  // every other row needs argument text
  const std::string& t = *text;
  switch (row.conversion) {
    case Conversion::KeyedContent:
      add_keyed(out, t, "content", std::move(record));
      break;
    case Conversion::Stripped:
      add_attribute(out, std::move(record), strip_value(t));
      break;
    case Conversion::Default:
      add_attribute(out, std::move(record), default_value(t));
      break;
    case Conversion::NonEmptyUnquoted:
      if (std::string value = unquote_value(t); !value.empty()) add_attribute(out, std::move(record), std::move(value));
      break;
    case Conversion::Unquoted:
      add_attribute(out, std::move(record), unquote_value(t));
      break;
    case Conversion::BaseObjects: {
      // The keyed form `paths = "x"` stores the argument's value, not the whole `paths = ...` text.
      std::vector<MacroArgument> args = split_macro_arguments(t);
      bool keyed = args.size() == 1 && args[0].key;
      add_attribute(out, std::move(record), unquote_value(keyed ? args[0].value : t));
      break;
    }
    case Conversion::Conformance: {
      std::vector<MacroArgument> args = split_macro_arguments(t);
      if (!args.empty()) add_attribute(out, std::move(record), literal_or_stripped(args[0].value));
      break;
    }
    case Conversion::NumberBounds:
      add_keyed(out, t, "min", "NumberMin");
      add_keyed(out, t, "max", "NumberMax");
      add_keyed(out, t, "step", "NumberStep");
      break;
    case Conversion::SizeBounds:
      add_keyed(out, t, "min", "SizeMin");
      add_keyed(out, t, "max", "SizeMax");
      break;
    case Conversion::EnumValues:
      add_attribute(out, std::move(record), join(parse_enum_values(t)));
      break;
    case Conversion::EnumSource:
      add_attribute(out, std::move(record), std::string(text::trim(literal_or_stripped(t))));
      break;
    case Conversion::Verbatim:
      add_attribute(out, std::move(record), t);
      break;
    case Conversion::SpacelessStripped:
      add_attribute(out, std::move(record), strip_value(without_spaces(t)));
      break;
    default:
      break;
  }
  return std::nullopt;
}
