/*
 * Checks that each registered schema type name is reachable from the root file. Each registry key
 * is cut to its last path segment and passes when it is a built-in kind name, is published
 * elsewhere, or is a public type item of the file. Otherwise the re-export map decides between two
 * rename errors and a missing-export error, and the first failing name ends the check.
 */
#include "package/rules/exported_names.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

constexpr std::array<std::string_view, 17> kKindNames = {
    "Number", "Boolean", "String", "Device", "VirtualDevice", "User",        "Action", "Endpoint", "LanDevice",
    "DateTime", "TimeOnly", "List", "Table", "Union", "Enumeration", "Nil", "Bytes"};

bool is_kind_name(std::string_view name) {
  for (std::string_view kind : kKindNames)
    if (name == kind) return true;
  return false;
}

std::unordered_set<std::string_view> public_type_items(const syntax::File& file) {
  std::unordered_set<std::string_view> names;
  for (const syntax::Item& item : file.items) {
    const bool type_item = item.kind == syntax::ItemKind::Struct || item.kind == syntax::ItemKind::Enum ||
                           item.kind == syntax::ItemKind::Type;
    if (type_item && item.vis.kind == syntax::VisKind::Public) names.insert(item.ident);
  }
  return names;
}

}  // namespace

Status check_exported_names(const WalkContext& context, const syntax::ParsedFile& file) {
  const std::unordered_set<std::string_view> declared = public_type_items(file.file);
  for (const RegisteredName& registered : context.registered_names) {
    // For the key "a::b::Gauge", rfind finds the last separator and the name becomes "Gauge"; a
    // key without "::" is used whole.
    const std::size_t separator = registered.key.rfind("::");
    const std::string name = separator == std::string::npos ? registered.key : registered.key.substr(separator + 2);
    if (name.empty() || is_kind_name(name) || registered.published_elsewhere || declared.count(name) != 0) continue;

    // The name is exported here, either as itself, which passes, or as an alias of another
    // identifier, which is refused.
    if (auto it = context.reexports.find(name); it != context.reexports.end()) {
      if (it->second == name) continue;
      return make_error("Schema type '" + name + "' is exported from lib.rs but renamed from '" + it->second +
                        "'; every schema type must keep its exact declaration name");
    }
    // The name is not exported itself, but some export renames it, so the error is reported under
    // that export's name.
    for (const auto& [exported, original] : context.reexports)
      if (original == name)
        return make_error("Schema type '" + exported + "' is exported from lib.rs but renamed from '" + name +
                          "'; every self-canonical schema type must keep its exact declaration name");
    return make_error("Schema type '" + name +
                      "' must be publicly defined or re-exported under its exact declaration name from the App root lib.rs");
  }
  return std::nullopt;
}
