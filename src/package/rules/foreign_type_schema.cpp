/*
 * Checks the ForeignTypeSchema records of a schema. A top-level type may carry at most one. Its
 * value, once white space is removed, must be a developer package and a type name joined by a
 * single "::". When the App's identity is known, that package must differ from it. Entries below
 * the types and every function parameter tree may not carry the record at all. ForeignSchema is
 * cleared on each top-level type and in each nested-entry callback that passes, and the first
 * failure ends the check.
 */
#include "package/rules/foreign_type_schema.h"

#include <string_view>
#include <vector>

#include "base/unicode.h"
#include "model/record_names.h"
#include "package/rules/developer_package.h"
#include "model/walk_entries.h"

namespace {

// The first character must be an ASCII letter, '_' or '$', and later ones may also be digits:
// "Meters_2" passes, while "2Meters" and "" fail.
bool is_type_name(std::string_view name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; };
  if (name.empty() || !letter(name.front())) return false;
  for (char c : name.substr(1))
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// "developer-package::TypeName" once every white space is removed.
bool is_well_formed(std::string_view declaration, std::string& package) {
  const std::string spaceless = text::remove_white_space(declaration);
  // find returns the first "::", so "a::b::C" splits into "a" and "b::C", and the test on the name
  // below rejects it.
  const std::size_t separator = spaceless.find("::");
  if (separator == std::string::npos) return false;
  package = spaceless.substr(0, separator);
  const std::string_view name = std::string_view(spaceless).substr(separator + 2);
  return !package.empty() && name.find("::") == std::string_view::npos && is_developer_package_identifier(package) &&
         is_type_name(name);
}

// A type without the record passes. Otherwise this fails on a second record, on a malformed value,
// or on a package equal to the App's own identity.
Status check_declaration(const TypeEntry& type, const std::optional<std::string>& app_identity) {
  const Attribute* declaration = nullptr;
  for (const Attribute& attribute : type.Attributes) {
    if (attribute.Name != record::ForeignTypeSchema) continue;
    if (declaration != nullptr)
      return make_error("Published type '" + type.NativeName + "' may declare only one ForeignTypeSchema");
    declaration = &attribute;
  }
  if (declaration == nullptr) return std::nullopt;
  std::string package;
  if (!is_well_formed(declaration->Value, package))
    return make_error("ForeignTypeSchema on '" + type.NativeName +
                      "' must identify one official App type as developer-package::TypeName");
  // With no known identity the self-reference test is skipped, so any well-formed package passes.
  if (app_identity && package == *app_identity)
    return make_error("ForeignTypeSchema on '" + type.NativeName + "' must identify an official type from another App");
  return std::nullopt;
}

// Below a published type nothing may declare a schema of its own; every ForeignSchema is emptied
// on the way down.
Status check_nested_entries(std::vector<TypeEntry>& entries) {
  // The callback fails on the first entry carrying the record, named "<anonymous>" when it has no
  // native name, and clears ForeignSchema on each entry it accepts.
  return walk_entries(entries, [](TypeEntry& entry) -> Status {
    if (has_attribute(entry.Attributes, record::ForeignTypeSchema)) {
      const std::string_view name = entry.NativeName.empty() ? std::string_view("<anonymous>") : entry.NativeName.view();
      return make_error(std::string("ForeignTypeSchema may only be declared on a published named type, not on '")
                            .append(name)
                            .append("'"));
    }
    entry.ForeignSchema.clear();
    return std::nullopt;
  });
}

}  // namespace

Status check_foreign_type_schemas(Schema& schema, const std::optional<std::string>& app_identity) {
  for (TypeEntry& type : schema.Types) {
    if (Status failed = check_declaration(type, app_identity)) return failed;
    // Cleared only after the type's own declaration passes; its children are checked next, so a
    // type's error is reported before its children's.
    type.ForeignSchema.clear();
    if (Status failed = check_nested_entries(type.Children)) return failed;
  }
  // Parameters are checked only after every type has passed.
  for (ExportedFunction& function : schema.Functions)
    if (Status failed = check_nested_entries(function.Parameters)) return failed;
  return std::nullopt;
}
