/*
 * Checks the package-level TypesOnly record: at most one may appear, its value must be exactly
 * "true", and then no function may be exported.
 */
#include "package/rules/types_only.h"

#include <cstddef>

#include "model/record_names.h"

Status check_types_only(const Schema& schema) {
  std::size_t count = 0;
  const Attribute* marker = nullptr;
  for (const Attribute& attribute : schema.Attributes) {
    if (attribute.Name != record::TypesOnly) continue;
    ++count;
    marker = &attribute;
  }
  // Duplicates are refused before any value is read, so two "true" markers still fail.
  if (count >= 2) return make_error("TypesOnly may only be specified once at package level");
  if (count == 0) return std::nullopt;
  if (marker->Value != "true") return make_error("TypesOnly must be the boolean marker value true");
  if (!schema.Functions.empty()) return make_error("TypesOnly packages may not declare exported functions");
  return std::nullopt;
}
