/*
 * Checks where permission and string resource records may stand. It walks each top-level type tree
 * and then each function's parameter trees in pre-order, and returns the first error.
 */
#include "protocol/resource_attachment.h"
#include "model/record_names.h"

#include <string>

GenerationError permissions_placement_error() {
  return make_error("kestrion_permissions can only be applied to a function or Endpoint server");
}

namespace {

// Permissions belong to endpoint servers (a function's own are read off its records beforehand);
// string resources to named top-level types, whose document entry shows them.
Status check_entry(const TypeEntry& entry, bool top_level) {
  if (has_attribute(entry.Attributes, record::Permissions)) {
    // Only a builtin "Endpoint" entry that is also an endpoint server may carry permissions; any
    // other entry, at any depth, fails.
    const bool endpoint_server =
        entry.BuiltinType && entry.Type == "Endpoint" && has_attribute(entry.Attributes, record::EndpointServer);
    if (!endpoint_server) return permissions_placement_error();
  }
  // Children and parameters are never top level, so string resources there fail, as do string
  // resources on an unnamed top-level type.
  if (has_attribute(entry.Attributes, record::StringResources) && (!top_level || entry.NativeName.empty()))
    return make_error("StringResources on type '" + entry.NativeName + "' requires a reusable named schema type");
  for (const TypeEntry& child : entry.Children)
    if (Status failed = check_entry(child, false)) return failed;
  return std::nullopt;
}

}  // namespace

Status check_resource_attachment(const Schema& schema) {
  for (const TypeEntry& type : schema.Types)
    if (Status failed = check_entry(type, true)) return failed;
  for (const ExportedFunction& function : schema.Functions)
    for (const TypeEntry& parameter : function.Parameters)
      if (Status failed = check_entry(parameter, false)) return failed;
  return std::nullopt;
}
