#pragma once
// The known Kestrion attributes and the records each one makes:
//
//   #[kestrion_read_only]                     -> ReadOnly = "true"
//   #[kestrion_number(min = -5, max: 10)]     -> NumberMin = "-5", NumberMax = "10"
//   #[kestrion_chart(bar)]                    -> Chart = "bar"
//
// The values are cut from the argument text of the attribute's canonical rendering, so a path
// argument keeps the rendering's spaces ("a :: B") unless a row removes them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/attribute.h"
#include "base/generation_error.h"

// How a row turns its argument text into records.
enum class Conversion : std::uint8_t {
  Marker,          // the record with the value "true"
  KeyedContent,    // the value of the key `content`, when given
  Stripped,        // strip_value of the text
  Default,         // the value after a `default` key, or the whole text, stripped
  UniqueLevel,     // the integer level, 99 when none is given
  NonEmptyUnquoted,// unquote_value of the text, made only when not empty
  Unquoted,        // unquote_value of the text
  BaseObjects,     // unquote_value of the text, or of the `paths` argument's value
  Conformance,     // literal_or_stripped of the first argument's value
  NumberBounds,    // NumberMin, NumberMax, NumberStep, each when its key is given
  SizeBounds,      // SizeMin, SizeMax, each when its key is given
  EnumValues,      // the enumeration's items joined with ","
  EnumSource,      // literal_or_stripped of the text, trimmed
  Verbatim,        // the argument text as it stands
  SpacelessStripped,// strip_value of the text with every space removed
  ChartMark,       // the chart converters' canonical texts
  ChartChannel,
  ChartScale,
};

// The arguments a row accepts; checked before the conversion runs.
enum class ArgumentShape : std::uint8_t {
  None,                  // no arguments at all
  ContentKey,            // only `content = ...` arguments
  DefaultValue,          // at most one, keyed `default` when keyed
  UniqueLevel,           // at most one positional 32-bit integer
  BasePaths,             // at most one, keyed `paths` when keyed
  ConformanceExpression, // exactly one, keyed `expression` when keyed
  Positional,            // any number, none keyed
  NumberBounds,          // only `min`, `max`, `step` keys
  SizeBounds,            // only `min`, `max` keys
  EnumValues,            // keyed `values` when keyed
  EnumSourcePath,        // exactly one positional string literal
  OnePositional,         // at most one, not keyed
  ResourceIdentifier,    // exactly one positional identifier
  PermissionsIdentifier, // exactly one positional constant identifier
  ChartMark,             // the chart converters' own rules
  ChartChannel,
  ChartScale,
};

struct CatalogueRow {
  std::string_view name;    // the attribute name as written in the source
  ArgumentShape shape;
  Conversion conversion;
  InternedText record;      // the record made (empty where the conversion names its records)
};

// `kestrion_*`, `Kestrion*`, `cacheable`, `next_request`, `next_response`: the names the reader
// checks. Every other attribute (`derive`, `allow`, `doc`, ...) is passed over.
bool is_kestrion_attribute(std::string_view name);

// Every row, in catalogue order.
std::span<const CatalogueRow> catalogue_rows();

// The catalogue row of one of the 40 known names, compared case-sensitively; null for any other.
const CatalogueRow* find_catalogue_row(std::string_view name);

// Checks the argument shape of `row` against the attribute's argument text (absent: none); the
// first rule broken, taking the arguments in order, gives the error.
Status validate_macro_arguments(const CatalogueRow& row, const std::optional<std::string>& text);

// Appends the records of one attribute whose arguments have passed validation. Only the chart
// conversions can fail. Where a row needs argument text, an absent text makes no record.
Status convert_attribute(const CatalogueRow& row, const std::optional<std::string>& text, AttributeList& out);
