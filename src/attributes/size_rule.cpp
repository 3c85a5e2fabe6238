/*
 * Rejects SizeMin and SizeMax records on fields whose type has no length, reporting that type.
 */
#include "attributes/size_rule.h"
#include "model/record_names.h"

#include <string>

Status check_size_records(std::span<const Attribute> records, std::string_view type) {
  if (type == "List" || type == "String" || type == "Bytes") return std::nullopt;
  for (const Attribute& record : records) {
    // Any other record name passes; the first bound found ends the scan.
    if (record.Name == record::SizeMin || record.Name == record::SizeMax)
      return make_error("Attribute kestrion_size can only be applied to List, String, or Bytes fields, but found type " +
                        std::string(type));
  }
  return std::nullopt;
}
