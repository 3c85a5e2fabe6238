// Attribute argument texts through the splitter, every catalogue row's shape check and its
// conversion. The first byte picks the row; the rest is the text inside the parentheses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "attributes/attribute_catalogue.h"
#include "attributes/macro_arguments.h"
#include "base/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const CatalogueRow> rows = catalogue_rows();
  const CatalogueRow* row = &rows[data[0] % rows.size()];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!text::is_valid_utf8(text)) return 0;  // attribute texts come from a valid UTF-8 file
  (void)split_macro_arguments(std::optional<std::string_view>(text));
  const std::optional<std::string> argument = size == 1 ? std::nullopt : std::optional<std::string>(text);
  if (validate_macro_arguments(*row, argument)) return 0;
  AttributeList records;
  (void)convert_attribute(*row, argument, records);
  return 0;
}
