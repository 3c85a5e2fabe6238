/*
 * Holds the fixed table of the 40 known attributes and turns one attribute's argument text into
 * records. Each row pairs a source name with the argument shape it accepts, the conversion that
 * reads its text and the record it makes. Lookup is a linear scan by exact name. convert_attribute
 * expects text already checked against the row's shape. It dispatches on the conversion and
 * appends records to the caller's AttributeList. Only the chart converters can report an error.
 */
#include "attributes/attribute_catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "attributes/macro_arguments.h"
#include "attributes/value_helpers.h"
#include "attributes/chart_arguments.h"
#include "base/unicode.h"
#include "model/record_names.h"

namespace {

// The 40 rows fill the array exactly. find_catalogue_row returns the first name that matches, and
// every name here is distinct. Aliases such as `cacheable` and `kestrion_cacheable` have rows of
// their own that share a record. The number and size rows leave the record empty because their
// conversion names its records itself.
constexpr std::array<CatalogueRow, 40> kCatalogue = {{
    {"kestrion_export", ArgumentShape::ContentKey, Conversion::KeyedContent, record::UnionContentName},
    {"KestrionExport", ArgumentShape::ContentKey, Conversion::KeyedContent, record::UnionContentName},
    {"kestrion_ui_header", ArgumentShape::None, Conversion::Marker, record::TableHeader},
    {"kestrion_copy_from", ArgumentShape::OnePositional, Conversion::Stripped, record::CopyFrom},
    {"kestrion_read_only", ArgumentShape::None, Conversion::Marker, record::ReadOnly},
    {"kestrion_hidden", ArgumentShape::None, Conversion::Marker, record::Hidden},
    {"kestrion_default", ArgumentShape::DefaultValue, Conversion::Default, record::Default},
    {"kestrion_time_interval", ArgumentShape::None, Conversion::Marker, record::TimeInterval},
    {"kestrion_unordered", ArgumentShape::None, Conversion::Marker, record::Unordered},
    {"kestrion_unique", ArgumentShape::UniqueLevel, Conversion::UniqueLevel, record::Unique},
    {"kestrion_cacheable", ArgumentShape::None, Conversion::Marker, record::Cacheable},
    {"cacheable", ArgumentShape::None, Conversion::Marker, record::Cacheable},
    {"kestrion_request", ArgumentShape::None, Conversion::Marker, record::Request},
    {"kestrion_response", ArgumentShape::None, Conversion::Marker, record::Response},
    {"kestrion_subscription_request", ArgumentShape::None, Conversion::Marker, record::SubscriptionRequest},
    {"kestrion_subscription_data", ArgumentShape::None, Conversion::Marker, record::SubscriptionData},
    {"kestrion_data_schema", ArgumentShape::OnePositional, Conversion::NonEmptyUnquoted, record::FunctionDataSchema},
    {"kestrion_function_data_schema", ArgumentShape::OnePositional, Conversion::NonEmptyUnquoted, record::FunctionDataSchema},
    {"kestrion_endpoint_server", ArgumentShape::None, Conversion::Marker, record::EndpointServer},
    {"kestrion_endpoint_schema", ArgumentShape::OnePositional, Conversion::Unquoted, record::ProtocolSchema},
    {"kestrion_endpoint_base_objects", ArgumentShape::BasePaths, Conversion::BaseObjects, record::BaseObjects},
    {"kestrion_protocol_conformance", ArgumentShape::ConformanceExpression, Conversion::Conformance, record::ProtocolConformance},
    {"kestrion_next_request", ArgumentShape::Positional, Conversion::Unquoted, record::NextRequest},
    {"next_request", ArgumentShape::Positional, Conversion::Unquoted, record::NextRequest},
    {"kestrion_next_response", ArgumentShape::Positional, Conversion::Unquoted, record::NextResponse},
    {"next_response", ArgumentShape::Positional, Conversion::Unquoted, record::NextResponse},
    {"kestrion_number", ArgumentShape::NumberBounds, Conversion::NumberBounds, {}},
    {"kestrion_size", ArgumentShape::SizeBounds, Conversion::SizeBounds, {}},
    {"kestrion_date_only", ArgumentShape::None, Conversion::Marker, record::DateOnly},
    {"kestrion_formatted_text", ArgumentShape::None, Conversion::Marker, record::FormattedText},
    {"kestrion_enum", ArgumentShape::EnumValues, Conversion::EnumValues, record::EnumValues},
    {"kestrion_enum_source", ArgumentShape::EnumSourcePath, Conversion::EnumSource, record::EnumSource},
    {"kestrion_string_resources", ArgumentShape::ResourceIdentifier, Conversion::Unquoted, record::StringResources},
    {"kestrion_permissions", ArgumentShape::PermissionsIdentifier, Conversion::Verbatim, record::Permissions},
    {"kestrion_device_type", ArgumentShape::OnePositional, Conversion::Unquoted, record::DeviceType},
    {"kestrion_virtual_device_type", ArgumentShape::OnePositional, Conversion::Unquoted, record::VirtualDevice},
    {"kestrion_foreign_type", ArgumentShape::OnePositional, Conversion::SpacelessStripped, record::ForeignTypeSchema},
    {"kestrion_chart", ArgumentShape::ChartMark, Conversion::ChartMark, record::Chart},
    {"kestrion_chart_channel", ArgumentShape::ChartChannel, Conversion::ChartChannel, record::ChartChannel},
    {"kestrion_chart_scale", ArgumentShape::ChartScale, Conversion::ChartScale, record::ChartScale},
}};

// substr clamps to the string's length, so an `s` shorter than `prefix` compares unequal and gives
// false.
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
  // The key is detected on the spaceless copy but cut from the original text, so `default : 5`
  // still matches. The first ':' in `t` is the one after the key, giving " 5", which strips to
  // "5".
  std::string compact = without_spaces(t);
  if (starts_with(compact, "default:")) return strip_value(t.substr(t.find(':') + 1));
  if (starts_with(compact, "default=")) return strip_value(t.substr(t.find('=') + 1));
  return strip_value(t);
}

// Makes no record when extract_keyed_value finds no value for `key`.
void add_keyed(AttributeList& out, std::string_view text, std::string_view key, InternedText record) {
  if (std::optional<std::string> value = extract_keyed_value(text, key))
    add_attribute(out, record, std::move(*value));
}

// Joins with "," and no spaces; an empty list gives the empty string.
std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    out += items[i];
  }
  return out;
}

Status add_chart(AttributeList& out, const CatalogueRow& row, const std::optional<std::string>& text) {
  // An absent argument text reaches the splitter as nullopt rather than as an empty string.
  std::vector<MacroArgument> args = split_macro_arguments(text ? std::optional<std::string_view>(*text) : std::nullopt);
  // Every conversion other than ChartMark and ChartChannel falls to the scale converter, so only
  // the three chart conversions should reach here.
  Result<std::string> value = row.conversion == Conversion::ChartMark      ? convert_chart_mark(args)
                              : row.conversion == Conversion::ChartChannel ? convert_chart_channel(args)
                                                                           : convert_chart_scale(args);
  // On failure the error is returned and no record is added.
  if (!value) return std::move(value).error();
  add_attribute(out, row.record, std::move(*value));
  return std::nullopt;
}

}  // namespace

// Accepts more than the catalogue holds. A name such as `kestrion_anything` passes here, yet
// find_catalogue_row gives null for it. Both checks are case-sensitive.
bool is_kestrion_attribute(std::string_view name) {
  return starts_with(name, "kestrion_") || starts_with(name, "Kestrion") || name == "cacheable" ||
         name == "next_request" || name == "next_response";
}

std::span<const CatalogueRow> catalogue_rows() { return kCatalogue; }

const CatalogueRow* find_catalogue_row(std::string_view name) {
  for (const CatalogueRow& row : kCatalogue)
    if (row.name == name) return &row;
  return nullptr;
}

// Works in two passes. The first switch handles the conversions that need no argument text and
// returns. Every other conversion breaks out to the second switch, which runs only when text is
// present.
Status convert_attribute(const CatalogueRow& row, const std::optional<std::string>& text, AttributeList& out) {
  const InternedText record = row.record;
  switch (row.conversion) {
    case Conversion::Marker:
      add_attribute(out, record, "true");
      return std::nullopt;
    case Conversion::UniqueLevel: {
      // Stays 99 when the text is absent or parse_i32 yields no value. Only U+0020 is removed
      // first, so " 3 " parses as 3.
      std::int32_t level = 99;
      if (text)
        if (std::optional<std::int32_t> given = parse_i32(without_spaces(*text))) level = *given;
      add_attribute(out, record, std::to_string(level));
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
      add_keyed(out, t, "content", record);
      break;
    case Conversion::Stripped:
      add_attribute(out, record, strip_value(t));
      break;
    case Conversion::Default:
      add_attribute(out, record, default_value(t));
      break;
    case Conversion::NonEmptyUnquoted:
      // An unquoted value that comes out empty makes no record.
      if (std::string value = unquote_value(t); !value.empty()) add_attribute(out, record, std::move(value));
      break;
    case Conversion::Unquoted:
      add_attribute(out, record, unquote_value(t));
      break;
    case Conversion::BaseObjects: {
      // The keyed form `paths = "x"` stores the argument's value, not the whole `paths = ...` text.
      std::vector<MacroArgument> args = split_macro_arguments(t);
      // Counts as keyed only when the text splits into exactly one argument and that argument has
      // a key. Any other text is unquoted whole.
      bool keyed = args.size() == 1 && args[0].key;
      add_attribute(out, record, unquote_value(keyed ? args[0].value : t));
      break;
    }
    case Conversion::Conformance: {
      std::vector<MacroArgument> args = split_macro_arguments(t);
      // Only the first argument's value is kept. Text that splits into nothing makes no record.
      if (!args.empty()) add_attribute(out, record, literal_or_stripped(args[0].value));
      break;
    }
    case Conversion::NumberBounds:
      // Each key is looked up on its own, so `min = 0` alone makes just NumberMin. The row's own
      // empty record is not used.
      add_keyed(out, t, "min", record::NumberMin);
      add_keyed(out, t, "max", record::NumberMax);
      add_keyed(out, t, "step", record::NumberStep);
      break;
    case Conversion::SizeBounds:
      add_keyed(out, t, "min", record::SizeMin);
      add_keyed(out, t, "max", record::SizeMax);
      break;
    case Conversion::EnumValues:
      // The joined enumeration items become one record value, e.g. "a,b".
      add_attribute(out, record, join(parse_enum_values(t)));
      break;
    case Conversion::EnumSource:
      // Trims after literal_or_stripped, so white space left inside the stripped text's ends is
      // removed too.
      add_attribute(out, record, std::string(text::trim(literal_or_stripped(t))));
      break;
    case Conversion::Verbatim:
      // Stores the argument text unchanged, including the rendering's spaces.
      add_attribute(out, record, t);
      break;
    case Conversion::SpacelessStripped:
      // Spaces are removed before stripping, so a path rendered as "a :: B" is stored as "a::B".
      add_attribute(out, record, strip_value(without_spaces(t)));
      break;
    default:
      break;
  }
  return std::nullopt;
}
