#pragma once
// Builds the document from the finished schema. Building has no failure of its own; the reserved
// key check happens when the document is written.

#include <string_view>

#include "model/document.h"
#include "model/schema.h"

// A function's string resources are read from the root file during the walk and kept on
// `ExportedFunction::Strings`, which is what the document lists.
Document build_document(const Schema& schema);

// The document without its entries, for a writer that writes them from the schema's records.
Document build_document_head(const Schema& schema);

// Whether `entry` is a builtin enumeration, whose member line lists its enumerators under "Enum"
// and which has no member lines below its own.
inline bool is_builtin_enumeration(const TypeEntry& entry) {
  return entry.BuiltinType && std::string_view(entry.Type) == "Enumeration";
}

// The member line for `entry`; an enumeration builtin also lists its enumerators under "Enum".
DocumentMember make_document_member(const TypeEntry& entry);

// Appends the member lines for `entries`: each entry, then, for a builtin that is not an
// enumeration, its children's lines right after it. References to other schema types list
// nothing below themselves; their fields appear in that type's own entry.
void list_document_members(const std::vector<TypeEntry>& entries, std::vector<DocumentMember>& out);
