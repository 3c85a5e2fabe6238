/*
 * Checks where the protocol conformance record may stand, in two passes.
 * collect_endpoint_protocols walks every type tree and parameter tree for endpoint servers and
 * records which top-level protocol type each names. check_protocol_conformance then walks the same
 * trees in pre-order and requires each conforming entry to be a protocol union in that set. Keys
 * are (NativeName, ForeignSchema) pairs, so the same name under two foreign schemas stays apart.
 * The first failing entry's message is returned.
 */
#include "protocol/protocol_conformance.h"

#include <string_view>

#include "base/unicode.h"
#include "model/record_names.h"

namespace {

// The type a "ProtocolSchema" value names. A parameter's value keeps the attribute rendering's
// spaces ("crate :: proto :: Commands"); only the values in the type trees are cut down to a name
// beforehand, so the lookup goes by the path with white space removed, as every lookup of a path.
std::string protocol_name(std::string_view value) {
  std::string path = text::remove_white_space(value);
  // Example: "crate :: proto :: Commands" becomes "crate::proto::Commands" and then "Commands"; a
  // value with no "::" is returned whole.
  const std::size_t separator = path.rfind("::");
  return separator == std::string::npos ? path : path.substr(separator + 2);
}

const TypeEntry* find_protocol_type(const std::vector<TypeEntry>& types, std::string_view name,
                                    const std::string& foreign_schema) {
  // A type with the requested foreign schema is returned at once; otherwise the first one of that
  // name is kept as the fallback.
  const TypeEntry* by_name = nullptr;
  for (const TypeEntry& type : types) {
    if (type.NativeName != name) continue;
    if (type.ForeignSchema == foreign_schema) return &type;
    if (by_name == nullptr) by_name = &type;
  }
  return by_name;
}

void collect_from(const std::vector<TypeEntry>& types, const TypeEntry& entry, EndpointProtocols& protocols) {
  const Attribute* schema = find_attribute(entry.Attributes, record::ProtocolSchema);
  if (schema != nullptr && has_attribute(entry.Attributes, record::EndpointServer)) {
    // The stored key uses the found type's own schema, which differs from the entry's when only
    // the fallback matched.
    if (const TypeEntry* type = find_protocol_type(types, protocol_name(schema->Value), entry.ForeignSchema))
      protocols.emplace(type->NativeName, type->ForeignSchema.get());
  }
  // Children are searched too, so an endpoint server nested inside a struct or a parameter counts.
  for (const TypeEntry& child : entry.Children) collect_from(types, child, protocols);
}

GenerationError conformance_error(std::string_view name, std::string_view rule) {
  return make_error(std::string("#[kestrion_protocol_conformance] on '").append(name).append("' ").append(rule));
}

constexpr std::string_view kNotAUnion = "can only be applied to a protocol Union type";

Status check_entry(const TypeEntry& entry, const EndpointProtocols& protocols) {
  if (has_attribute(entry.Attributes, record::ProtocolConformance)) {
    if (entry.Type != "Union") return conformance_error(entry.NativeName, kNotAUnion);
    if (!has_attribute(entry.Attributes, record::KestrionProtocol))
      return conformance_error(entry.NativeName, "must be applied to an Endpoint protocol Union type");
    if (protocols.count({std::string(entry.NativeName), entry.ForeignSchema.get()}) == 0)
      return conformance_error(entry.NativeName, "must be applied to a protocol Union type for an Endpoint server");
  }
  for (const TypeEntry& child : entry.Children)
    if (Status failed = check_entry(child, protocols)) return failed;
  return std::nullopt;
}

}  // namespace

EndpointProtocols collect_endpoint_protocols(const Schema& schema) {
  EndpointProtocols protocols;
  for (const TypeEntry& type : schema.Types) collect_from(schema.Types, type, protocols);
  for (const ExportedFunction& function : schema.Functions)
    for (const TypeEntry& parameter : function.Parameters) collect_from(schema.Types, parameter, protocols);
  return protocols;
}

Status check_protocol_conformance(const Schema& schema, const EndpointProtocols& protocols) {
  for (const TypeEntry& type : schema.Types)
    if (Status failed = check_entry(type, protocols)) return failed;
  for (const ExportedFunction& function : schema.Functions) {
    for (const TypeEntry& parameter : function.Parameters)
      if (Status failed = check_entry(parameter, protocols)) return failed;
    // A function is never a union, so a conformance record on it fails with the union message,
    // after its parameters have been checked.
    if (has_attribute(function.Attributes, record::ProtocolConformance))
      return conformance_error(function.NativeName, kNotAUnion);
  }
  return std::nullopt;
}
