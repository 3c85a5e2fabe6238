// Attribute argument texts through the splitter, every catalogue row's shape check and its
// conversion. The first byte picks the row; the rest is the text inside the parentheses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "attributes/attribute_catalogue.h"
#include "attributes/macro_arguments.h"
#include "base/utf8.h"

namespace {

// The catalogue's names, so that the first byte can pick one.
constexpr const char* kNames[] = {
    "kestrion_export", "KestrionExport", "kestrion_ui_header", "kestrion_copy_from", "kestrion_read_only",
    "kestrion_hidden", "kestrion_default", "kestrion_time_interval", "kestrion_unordered", "kestrion_unique",
    "kestrion_cacheable", "cacheable", "kestrion_request", "kestrion_response", "kestrion_subscription_request",
    "kestrion_subscription_data", "kestrion_data_schema", "kestrion_function_data_schema",
    "kestrion_endpoint_server", "kestrion_endpoint_schema", "kestrion_endpoint_base_objects",
    "kestrion_protocol_conformance", "kestrion_next_request", "next_request", "kestrion_next_response",
    "next_response", "kestrion_number", "kestrion_size", "kestrion_date_only", "kestrion_formatted_text",
    "kestrion_enum", "kestrion_enum_source", "kestrion_string_resources", "kestrion_permissions",
    "kestrion_device_type", "kestrion_virtual_device_type", "kestrion_foreign_type", "kestrion_chart",
    "kestrion_chart_channel", "kestrion_chart_scale"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const CatalogueRow* row = find_catalogue_row(kNames[data[0] % (sizeof kNames / sizeof kNames[0])]);
  if (row == nullptr) __builtin_trap();  // every name above is catalogued
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!text::is_valid_utf8(text)) return 0;  // attribute texts come from a valid UTF-8 file
  (void)split_macro_arguments(std::optional<std::string_view>(text));
  const std::optional<std::string> argument = size == 1 ? std::nullopt : std::optional<std::string>(text);
  if (validate_macro_arguments(*row, argument)) return 0;
  AttributeList records;
  (void)convert_attribute(*row, argument, records);
  return 0;
}
