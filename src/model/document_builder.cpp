/*
 * Turns the schema's records into a Document. The head takes the locale, display name and
 * description, with defaults. Each exported function becomes an entry listing its parameters'
 * member lines, and each top-level type becomes an entry whose first line is the type itself.
 * Member lines are flattened depth first: a builtin's children follow it, an enumeration's
 * children go under its Enum list instead, and any other entry lists nothing below itself.
 * Counting and listing walk the tree by the same rule, so each list is reserved once.
 */
#include "model/document_builder.h"

#include "model/attribute.h"
#include "model/record_names.h"

namespace {

constexpr std::string_view kDefaultLocale = "en";
constexpr std::string_view kDefaultDisplayName = "Kestrion Package";

DocumentMember plain_member(const TypeEntry& entry) {
  DocumentMember member;
  member.Type = entry.ID;
  // A member shows its display name and falls back to the native name, as make_entry does for
  // entries.
  member.Name = entry.DisplayName.empty() ? entry.NativeName.view() : std::string_view(entry.DisplayName);
  member.Description = entry.Description;
  if (!entry.DocumentProperties.empty()) member.DocumentProperties = entry.DocumentProperties;
  return member;
}

// The number of lines list_document_members adds for `entries`, so that a list is reserved once.
std::size_t count_document_members(const std::vector<TypeEntry>& entries) {
  // Counts by the same rule as list_document_members; a builtin that is not an enumeration, with
  // two non-builtin children, counts 3.
  std::size_t count = 0;
  for (const TypeEntry& entry : entries) {
    ++count;
    if (entry.BuiltinType && !is_builtin_enumeration(entry)) count += count_document_members(entry.Children);
  }
  return count;
}

// An entry shows its display name, or its native name when it has none.
DocumentEntry make_entry(std::string_view native_name, const std::string& display_name,
                         const std::string& description) {
  DocumentEntry entry;
  entry.Name = native_name;
  entry.DisplayName = display_name.empty() ? native_name : display_name;
  entry.Description = description;
  return entry;
}

}  // namespace

DocumentMember make_document_member(const TypeEntry& entry) {
  DocumentMember member = plain_member(entry);
  if (is_builtin_enumeration(entry)) {
    // Enumerators get no "Enum" of their own: grandchildren are not visited.
    member.Enum.emplace();
    for (const TypeEntry& child : entry.Children) member.Enum->push_back(plain_member(child));
  }
  return member;
}

void list_document_members(const std::vector<TypeEntry>& entries, std::vector<DocumentMember>& out) {
  for (const TypeEntry& entry : entries) {
    out.push_back(make_document_member(entry));
    if (entry.BuiltinType && !is_builtin_enumeration(entry)) list_document_members(entry.Children, out);
  }
}

namespace {

DocumentEntry build_function_entry(const ExportedFunction& function) {
  DocumentEntry entry = make_entry(function.NativeName, function.DisplayName, function.Description);
  // There is no line for the function itself, only for its parameters.
  entry.List.reserve(count_document_members(function.Parameters));
  list_document_members(function.Parameters, entry.List);
  entry.Strings = function.Strings;
  entry.DocumentProperties = function.DocumentProperties;
  return entry;
}

DocumentEntry build_type_entry(const TypeEntry& type) {
  DocumentEntry entry = make_entry(type.NativeName, type.DisplayName, type.Description);
  // One line is for the type itself; an enumeration's children sit inside that line, so they add
  // none.
  entry.List.reserve(1 + (is_builtin_enumeration(type) ? 0 : count_document_members(type.Children)));
  entry.List.push_back(make_document_member(type));
  if (!is_builtin_enumeration(type)) list_document_members(type.Children, entry.List);
  entry.Strings = type.Strings;
  entry.DocumentProperties = type.DocumentProperties;
  return entry;
}

}  // namespace

Document build_document_head(const Schema& schema) {
  Document document;
  const Attribute* locale = find_attribute(schema.Attributes, record::DefaultLocale);
  // Without a DefaultLocale attribute the locale is "en"; an empty schema display name gets the
  // fixed default.
  document.Locale = locale ? locale->Value : std::string(kDefaultLocale);
  document.DisplayName = schema.DisplayName.empty() ? std::string(kDefaultDisplayName) : schema.DisplayName;
  document.Description = schema.Description;
  document.DocumentProperties = schema.DocumentProperties;
  return document;
}

Document build_document(const Schema& schema) {
  Document document = build_document_head(schema);
  document.List.reserve(schema.Functions.size());
  document.Types.reserve(schema.Types.size());
  // Entries keep the schema's order of functions and of types.
  for (const ExportedFunction& function : schema.Functions) document.List.push_back(build_function_entry(function));
  for (const TypeEntry& type : schema.Types) document.Types.push_back(build_type_entry(type));
  return document;
}
