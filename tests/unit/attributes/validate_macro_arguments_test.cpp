/*
 * Runs validate_macro_arguments on a table of cases, each an attribute name and an optional
 * argument text. Each case looks up its catalogue row by name, validates the text and compares the
 * returned message with the expected one. An accepted text gives an empty message. The marker and
 * single-text cases are built by looping over name lists with the same inputs. The keyed, counted
 * and chart cases are written out one by one. The expected messages also fix the order of the
 * validator's checks, such as the count before the key.
 */
#include <gtest/gtest.h>

#include "attributes/attribute_catalogue.h"

namespace {

// One call of validate_macro_arguments: the attribute name, its argument text (absent: none) and the
// expected message (empty: the arguments are accepted).
struct Case {
  // A view into a string literal or into the static kMarkers and kSingleTexts arrays, so it stays
  // valid for the whole run.
  std::string_view name;
  // std::nullopt is an attribute written without parentheses. An empty string is one written with
  // empty parentheses, and markers accept both.
  std::optional<std::string> text;
  std::string message;
};

// An unknown name stops expect_cases at once, because ASSERT_NE returns from this function, so the
// later cases in the same list do not run.
void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const CatalogueRow* row = find_catalogue_row(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    Status status = validate_macro_arguments(*row, c.text);
    std::string got = status ? status->message : "";  // empty: accepted
    EXPECT_EQ(got, c.message) << c.name << "(" << c.text.value_or("<none>") << ")";
  }
}

// Attributes that take no arguments. Both kestrion_cacheable and cacheable are listed, so each
// spelling must have its own catalogue row for the lookup to succeed.
constexpr std::string_view kMarkers[] = {
    "kestrion_ui_header",        "kestrion_read_only",         "kestrion_hidden",
    "kestrion_time_interval",    "kestrion_unordered",         "kestrion_cacheable",
    "cacheable",                 "kestrion_request",           "kestrion_response",
    "kestrion_subscription_request", "kestrion_subscription_data", "kestrion_endpoint_server",
    "kestrion_date_only",        "kestrion_formatted_text"};

// Attributes that take at most one positional argument. A path such as a :: b or a quoted string
// counts as one argument.
constexpr std::string_view kSingleTexts[] = {
    "kestrion_copy_from",       "kestrion_data_schema", "kestrion_function_data_schema",
    "kestrion_endpoint_schema", "kestrion_device_type", "kestrion_virtual_device_type",
    "kestrion_foreign_type"};

}  // namespace

TEST(ValidateMacroArguments, MarkersTakeNoArguments) {
  std::vector<Case> cases;
  for (std::string_view name : kMarkers) {
    // The message does not depend on the text, so the same string serves both the positional case
    // and the keyed case.
    std::string message = "Macro '" + std::string(name) + "' does not expect any arguments";
    cases.push_back({name, std::nullopt, ""});
    cases.push_back({name, "", ""});
    cases.push_back({name, "yes", message});
    cases.push_back({name, "k = v", message});
  }
  expect_cases(cases);
}

TEST(ValidateMacroArguments, SingleTextAttributesTakeAtMostOnePositional) {
  std::vector<Case> cases;
  for (std::string_view name : kSingleTexts) {
    std::string n(name);
    cases.push_back({name, std::nullopt, ""});
    cases.push_back({name, "a :: b", ""});
    cases.push_back({name, "\"Other\"", ""});
    // A key-value argument is refused and reported by its key (here x), even though one argument
    // is within the limit.
    cases.push_back({name, "x = 1", "Macro '" + n + "' does not expect key-value arguments, found key 'x'"});
    cases.push_back({name, "a , b", "Macro '" + n + "' expects at most 1 argument, but found 2"});
  }
  expect_cases(cases);
}

// The cases fix the order of checks for each attribute. For default and unique the count comes
// before any key, so x = 1 , y = 2 and x = 1 , y report 2 arguments. Export checks its arguments
// in order, so c = 1 , x names c rather than the unnamed x. Unique accepts -2147483648 but not
// 2147483648, and refuses - 3 because the sign is a separate token.
TEST(ValidateMacroArguments, KeyedAndCountedRows) {
  // Commas split arguments only at the top level, so f (1 , 2) and the quoted "a , b" are one
  // argument each. Messages quote the name as it was passed, such as KestrionExport or
  // next_response. Enum_source and string_resources return a single message for every kind of
  // failure.
  expect_cases({
      // export: every argument keyed `content`.
      {"kestrion_export", std::nullopt, ""},
      {"kestrion_export", "content = \"a b\"", ""},
      {"kestrion_export", "x", "Invalid unnamed parameter 'x' in macro 'kestrion_export'"},
      {"KestrionExport", "content = 1 , other = 2", "Invalid parameter key 'other' in macro 'KestrionExport'"},
      {"KestrionExport", "c = 1 , x", "Invalid parameter key 'c' in macro 'KestrionExport'"},
      // default: at most one, keyed `default` with `=` or `:`.
      {"kestrion_default", "- 5", ""},
      {"kestrion_default", "default : 7", ""},
      {"kestrion_default", "f (1 , 2)", ""},
      {"kestrion_default", "1 , 2", "Macro 'kestrion_default' expects at most 1 argument, but found 2"},
      {"kestrion_default", "x = 1 , y = 2", "Macro 'kestrion_default' expects at most 1 argument, but found 2"},
      {"kestrion_default", "value = 1", "Invalid parameter key 'value' in macro 'kestrion_default'"},
      // unique: at most one positional 32-bit integer; the sign is a token of its own.
      {"kestrion_unique", std::nullopt, ""},
      {"kestrion_unique", "3", ""},
      {"kestrion_unique", "-2147483648", ""},
      {"kestrion_unique", "- 3", "Macro 'kestrion_unique' expects an integer level, but found '- 3'"},
      {"kestrion_unique", "2147483648", "Macro 'kestrion_unique' expects an integer level, but found '2147483648'"},
      {"kestrion_unique", "3u8", "Macro 'kestrion_unique' expects an integer level, but found '3u8'"},
      {"kestrion_unique", "level = 3", "Macro 'kestrion_unique' does not expect key-value arguments"},
      {"kestrion_unique", "1 , 2", "Macro 'kestrion_unique' expects at most 1 argument, but found 2"},
      {"kestrion_unique", "x = 1 , y", "Macro 'kestrion_unique' expects at most 1 argument, but found 2"},
      // endpoint base objects: at most one, keyed `paths`.
      {"kestrion_endpoint_base_objects", "\"a , b\"", ""},
      {"kestrion_endpoint_base_objects", "paths = \"x\"", ""},
      {"kestrion_endpoint_base_objects", "a , b",
       "Macro 'kestrion_endpoint_base_objects' expects at most 1 argument, but found 2"},
      {"kestrion_endpoint_base_objects", "path = x",
       "Invalid parameter key 'path' in macro 'kestrion_endpoint_base_objects'"},
      // protocol conformance: exactly one, keyed `expression`.
      {"kestrion_protocol_conformance", "expression = \"a\"", ""},
      {"kestrion_protocol_conformance", "\"a\"", ""},
      {"kestrion_protocol_conformance", std::nullopt,
       "Macro 'kestrion_protocol_conformance' expects exactly 1 argument, but found 0"},
      {"kestrion_protocol_conformance", "a , b",
       "Macro 'kestrion_protocol_conformance' expects exactly 1 argument, but found 2"},
      {"kestrion_protocol_conformance", "expr = a",
       "Invalid parameter key 'expr' in macro 'kestrion_protocol_conformance'"},
      // next request/response: any number, none keyed.
      {"next_request", "A , B , C", ""},
      {"kestrion_next_request", std::nullopt, ""},
      {"kestrion_next_response", "A , k = B",
       "Macro 'kestrion_next_response' does not expect key-value arguments, found key 'k'"},
      {"next_response", "k: B", "Macro 'next_response' does not expect key-value arguments, found key 'k'"},
      // number and size: every argument keyed with a known bound, checked in order.
      {"kestrion_number", "min = - 5 , max = 10 , step = 0.5", ""},
      {"kestrion_number", "min: 1", ""},
      {"kestrion_number", "5", "Macro 'kestrion_number' does not expect unnamed arguments, found '5'"},
      {"kestrion_number", "low = 1", "Invalid parameter key 'low' in macro 'kestrion_number'"},
      {"kestrion_number", "min = 1 , 5 , low = 2",
       "Macro 'kestrion_number' does not expect unnamed arguments, found '5'"},
      {"kestrion_size", "min = 1 , max = 2", ""},
      {"kestrion_size", "step = 1", "Invalid parameter key 'step' in macro 'kestrion_size'"},
      {"kestrion_size", "- 1", "Macro 'kestrion_size' does not expect unnamed arguments, found '- 1'"},
      // enum: positional values are free; a key must be `values`.
      {"kestrion_enum", "\"a\" , \"b\"", ""},
      {"kestrion_enum", "values = [\"a\" , \"b\"]", ""},
      {"kestrion_enum", "items = [\"a\"]", "Invalid parameter key 'items' in macro 'kestrion_enum'"},
      // enum source: one string literal, positional.
      {"kestrion_enum_source", "\"^.items\"", ""},
      {"kestrion_enum_source", "r#\"$.a\"#", ""},
      {"kestrion_enum_source", "items", "Macro 'kestrion_enum_source' expects exactly one string path"},
      {"kestrion_enum_source", std::nullopt, "Macro 'kestrion_enum_source' expects exactly one string path"},
      {"kestrion_enum_source", "path = \"a\"", "Macro 'kestrion_enum_source' expects exactly one string path"},
      {"kestrion_enum_source", "\"a\" , \"b\"", "Macro 'kestrion_enum_source' expects exactly one string path"},
      // string resources: one identifier that is not a keyword, positional.
      {"kestrion_string_resources", "STRINGS", ""},
      {"kestrion_string_resources", "r#type", ""},
      {"kestrion_string_resources", "\"STRINGS\"",
       "Macro 'kestrion_string_resources' expects exactly one positional resource identifier"},
      {"kestrion_string_resources", "type",
       "Macro 'kestrion_string_resources' expects exactly one positional resource identifier"},
      {"kestrion_string_resources", "name = A",
       "Macro 'kestrion_string_resources' expects exactly one positional resource identifier"},
      {"kestrion_string_resources", std::nullopt,
       "Macro 'kestrion_string_resources' expects exactly one positional resource identifier"},
      // permissions: the count is checked before the argument itself.
      {"kestrion_permissions", std::nullopt,
       "Macro 'kestrion_permissions' expects exactly 1 constant identifier, but found 0 arguments"},
      {"kestrion_permissions", "A , B",
       "Macro 'kestrion_permissions' expects exactly 1 constant identifier, but found 2 arguments"},
      {"kestrion_permissions", "p = A", "Macro 'kestrion_permissions' expects a constant identifier"},
      {"kestrion_permissions", "\"A\"", "Macro 'kestrion_permissions' expects a constant identifier"},
      {"kestrion_permissions", "PERMS", ""},
  });
}

// The chart attributes pass their text to their own converters, whose messages lack the Macro
// '...' prefix. kestrion_chart_scale accepts kind and refuses type.
TEST(ValidateMacroArguments, ChartAttributesUseTheirConverters) {
  // An absent text fails both kestrion_chart and kestrion_chart_channel, since each needs at least
  // one positional token.
  expect_cases({
      {"kestrion_chart", "bar", ""},
      {"kestrion_chart", std::nullopt, "kestrion_chart expects exactly one mark or composition token"},
      {"kestrion_chart", "pie", "Unknown Chart token 'pie'"},
      {"kestrion_chart_channel", "y , x", ""},
      {"kestrion_chart_channel", std::nullopt, "kestrion_chart_channel expects one or more positional channel roles"},
      {"kestrion_chart_scale", "kind = log , min = 1", ""},
      {"kestrion_chart_scale", "type = log",
       "kestrion_chart_scale uses source property 'kind'; 'type' is the generated schema key"},
  });
}
