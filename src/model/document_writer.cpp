/*
 * Writes the document as pretty JSON in two ways. write_document works from a built Document and
 * checks its keys first. write_checked_document works straight from the schema's records and walks
 * them by the builder's rules, but runs no key check itself. Each level writes its fixed members
 * first in a set order, then its DocumentProperties. A property named like a fixed key would
 * therefore repeat a JSON key, and the check_document_keys overloads reject that for each of the
 * two sources.
 */
#include "model/document_writer.h"

#include <array>
#include <string_view>

#include "model/document_builder.h"
#include "model/pretty_json.h"

namespace {

// Keys the writer itself produces at every level, then those of each level.
constexpr std::array<std::string_view, 6> kReservedEverywhere = {"DisplayName", "Description", "List",
                                                                 "Strings",     "Enum",        "DocumentVersion"};
// The keys that each level adds to kReservedEverywhere: the document, an entry, a member line.
constexpr std::array<std::string_view, 2> kReservedInDocument = {"Locale", "Types"};
constexpr std::array<std::string_view, 1> kReservedInEntry = {"Name"};
constexpr std::array<std::string_view, 3> kReservedInMember = {"Type", "Name", "Enum"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& keys, std::string_view key) {
  for (std::string_view k : keys)
    if (k == key) return true;
  return false;
}

template <std::size_t N>
Status check_keys(const PropertyMap& properties, const std::array<std::string_view, N>& level_keys) {
  // Stops at the first colliding key in the map's order; a document property "Locale" gives
  // "Document property 'Locale' collides with a reserved document key".
  for (const auto& [key, value] : properties)
    if (contains(kReservedEverywhere, key) || contains(level_keys, key))
      return make_error("Document property '" + key + "' collides with a reserved document key");
  return std::nullopt;
}

Status check_member_keys(const DocumentMember& member) {
  // A member's own properties are checked first, then each enumerator's, by the same member rule.
  if (Status error = check_keys(member.DocumentProperties, kReservedInMember)) return error;
  if (member.Enum)
    for (const DocumentMember& enumerator : *member.Enum)
      if (Status error = check_member_keys(enumerator)) return error;
  return std::nullopt;
}

Status check_entry_keys(const DocumentEntry& entry) {
  // An entry's own properties are checked only against "Name" and the common keys; each of its
  // lines is then checked as a member.
  if (Status error = check_keys(entry.DocumentProperties, kReservedInEntry)) return error;
  for (const DocumentMember& member : entry.List)
    if (Status error = check_member_keys(member)) return error;
  return std::nullopt;
}

// The same checks on the member lines the document builder makes from `entries`, without building
// them: a line's properties are its entry's, and an enumeration's line lists its enumerators.
Status check_member_lines(const std::vector<TypeEntry>& entries) {
  for (const TypeEntry& entry : entries) {
    // Each entry is checked as its own member line. An enumeration's children are checked as
    // enumerator lines, and another builtin's children as further lines. A reference's children
    // are checked nowhere here, because they appear only in their own type's entry.
    if (Status error = check_keys(entry.DocumentProperties.get(), kReservedInMember)) return error;
    if (is_builtin_enumeration(entry)) {
      for (const TypeEntry& enumerator : entry.Children)
        if (Status error = check_keys(enumerator.DocumentProperties.get(), kReservedInMember)) return error;
    } else if (entry.BuiltinType) {
      if (Status error = check_member_lines(entry.Children)) return error;
    }
  }
  return std::nullopt;
}

template <class Json>
void write_properties(Json& json, const PropertyMap& properties) {
  // Properties come after the fixed members, in the map's order.
  for (const auto& [key, value] : properties) json.any_member(key, value);
}

template <class Json>
void write_member(Json& json, const DocumentMember& member) {
  json.begin_object();
  json.member("Type", std::int64_t{member.Type});
  json.member("Name", member.Name);
  json.member("Description", member.Description);
  // Enum is written only when present, and a present empty list is written as an empty array.
  if (member.Enum) {
    json.key("Enum");
    json.begin_array();
    for (const DocumentMember& enumerator : *member.Enum) write_member(json, enumerator);
    json.end_array();
  }
  write_properties(json, member.DocumentProperties);
  json.end_object();
}

template <class Json>
void write_entry(Json& json, const DocumentEntry& entry) {
  json.begin_object();
  json.member("Name", entry.Name);
  json.member("DisplayName", entry.DisplayName);
  json.member("Description", entry.Description);
  json.key("List");
  json.begin_array();
  for (const DocumentMember& member : entry.List) write_member(json, member);
  json.end_array();
  json.key("Strings");
  json.begin_object();
  // Strings keep their stored order.
  for (const auto& [key, value] : entry.Strings.entries) json.any_member(key, value);
  json.end_object();
  write_properties(json, entry.DocumentProperties);
  json.end_object();
}

template <class Json>
void write_entries(Json& json, PlainKey key, const std::vector<DocumentEntry>& entries) {
  json.key(key);
  json.begin_array();
  for (const DocumentEntry& entry : entries) write_entry(json, entry);
  json.end_array();
}

template <class Json>
void write_head(Json& json, const Document& document) {
  // write_head opens the document object and leaves it open; write_tail writes the properties and
  // closes it, so the two must bracket the entries.
  json.begin_object();
  json.member("DocumentVersion", document.DocumentVersion);
  json.member("Locale", document.Locale);
  json.member("DisplayName", document.DisplayName);
  json.member("Description", document.Description);
}

template <class Json>
void write_tail(Json& json, const Document& document) {
  write_properties(json, document.DocumentProperties);
  json.end_object();
}

template <class Json>
void write_document_to(Json& json, const Document& document) {
  write_head(json, document);
  // "List" holds the functions and "Types" the types, in that order.
  write_entries(json, "List", document.List);
  write_entries(json, "Types", document.Types);
  write_tail(json, document);
}

// The document of `schema`, written from its records: the lines `build_document` would make, without
// building them (the built document is half the size of the schema's records). `entry` is the
// record a member line describes; `with_enum` is false for an enumerator, whose own children are
// not listed.
template <class Json>
void write_member_line(Json& json, const TypeEntry& entry, bool with_enum) {
  json.begin_object();
  json.member("Type", std::int64_t{entry.ID});
  // This is the same fallback as plain_member, so both paths give the same name.
  json.member("Name", entry.DisplayName.empty() ? entry.NativeName.view() : std::string_view(entry.DisplayName));
  json.member("Description", entry.Description);
  // with_enum is false for enumerators, so an enumerator that is itself an enumeration lists no
  // Enum, as plain_member gives for children.
  if (with_enum && is_builtin_enumeration(entry)) {
    json.key("Enum");
    json.begin_array();
    for (const TypeEntry& enumerator : entry.Children) write_member_line(json, enumerator, false);
    json.end_array();
  }
  // Writing an empty map adds nothing, which matches plain_member copying the properties only when
  // they are non-empty.
  write_properties(json, entry.DocumentProperties.get());
  json.end_object();
}

// The lines of `list_document_members`.
template <class Json>
void write_member_lines(Json& json, const std::vector<TypeEntry>& entries) {
  for (const TypeEntry& entry : entries) {
    write_member_line(json, entry, true);
    if (entry.BuiltinType && !is_builtin_enumeration(entry)) write_member_lines(json, entry.Children);
  }
}

// An entry with its fixed members first; `write_lines` writes the member lines.
template <class Json, class WriteLines>
void write_record_entry(Json& json, std::string_view native_name, const std::string& display_name,
                        const std::string& description, const OrderedStrings& strings,
                        const PropertyMap& properties, WriteLines write_lines) {
  json.begin_object();
  json.member("Name", native_name);
  // This is the same fallback as make_entry.
  json.member("DisplayName", display_name.empty() ? native_name : display_name);
  json.member("Description", description);
  json.key("List");
  json.begin_array();
  // The member lines go between the array brackets opened just above.
  write_lines();
  json.end_array();
  json.key("Strings");
  json.begin_object();
  for (const auto& [key, value] : strings.entries) json.any_member(key, value);
  json.end_object();
  write_properties(json, properties);
  json.end_object();
}

template <class Json>
void write_schema_document_to(Json& json, const Schema& schema) {
  // The head is built once, so its properties are the ones written by write_tail at the end.
  const Document head = build_document_head(schema);
  write_head(json, head);
  json.key("List");
  json.begin_array();
  for (const ExportedFunction& function : schema.Functions) {
    // There is no line for the function itself, only for its parameters.
    write_record_entry(json, function.NativeName, function.DisplayName, function.Description, function.Strings,
                       function.DocumentProperties, [&] { write_member_lines(json, function.Parameters); });
  }
  json.end_array();
  json.key("Types");
  json.begin_array();
  for (const TypeEntry& type : schema.Types) {
    write_record_entry(json, type.NativeName, type.DisplayName, type.Description, type.Strings.get(),
                       type.DocumentProperties.get(), [&] {
                         // The type's own line comes first, then its children's lines unless it is
                         // an enumeration, as in build_type_entry.
                         write_member_line(json, type, true);
                         if (!is_builtin_enumeration(type)) write_member_lines(json, type.Children);
                       });
  }
  json.end_array();
  write_tail(json, head);
}

}  // namespace

Status check_document_keys(const Document& document) {
  if (Status error = check_keys(document.DocumentProperties, kReservedInDocument)) return error;
  for (const DocumentEntry& entry : document.List)
    if (Status error = check_entry_keys(entry)) return error;
  for (const DocumentEntry& entry : document.Types)
    if (Status error = check_entry_keys(entry)) return error;
  return std::nullopt;
}

Result<std::string> write_document(const Document& document) {
  // Checking comes first, so a collision produces an error and no text.
  if (Status error = check_document_keys(document)) return std::move(*error);
  return write_json_text([&](auto& json) { write_document_to(json, document); });
}

Status check_document_keys(const Schema& schema) {
  if (Status error = check_keys(schema.DocumentProperties, kReservedInDocument)) return error;
  for (const ExportedFunction& function : schema.Functions) {
    // A function's entry gets no line of its own, so its properties are checked only at entry
    // level.
    if (Status error = check_keys(function.DocumentProperties, kReservedInEntry)) return error;
    if (Status error = check_member_lines(function.Parameters)) return error;
  }
  for (const TypeEntry& type : schema.Types) {
    // A type's properties are checked twice: as its entry, against "Name", and as its own first
    // line, against the member keys.
    if (Status error = check_keys(type.DocumentProperties.get(), kReservedInEntry)) return error;
    // The type's own line comes first; below it, its children's lines unless it is an enumeration.
    if (Status error = check_keys(type.DocumentProperties.get(), kReservedInMember)) return error;
    if (is_builtin_enumeration(type)) {
      for (const TypeEntry& enumerator : type.Children)
        if (Status error = check_keys(enumerator.DocumentProperties.get(), kReservedInMember)) return error;
    } else if (Status error = check_member_lines(type.Children)) {
      return error;
    }
  }
  return std::nullopt;
}

template <JsonForm kForm>
void write_checked_document(JsonBlock<kForm>& block, const Schema& schema) {
  // No key check runs here, so a schema that has not passed check_document_keys can be written
  // with repeated keys.
  PrettyJson<kForm> json(block);
  write_schema_document_to(json, schema);
}

// The template is instantiated here for the two JSON forms, so its body can stay in this file.
template void write_checked_document(JsonBlock<JsonForm::kText>&, const Schema&);
template void write_checked_document(JsonBlock<JsonForm::kInString>&, const Schema&);
