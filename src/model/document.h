#pragma once
// The document: for display and localisation, the package's locale, display name and description,
// and for every exported function and schema type its display name, description, member lines and
// string resources. Built from the finished schema; written with the schema's pretty layout.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/type_entry.h"

// One line of a function's or type's member list, describing the schema node numbered `Type`.
struct DocumentMember {
  std::int32_t Type = 0;
  std::string Name;
  std::string Description;
  // Present only for an enumeration: one member per enumerator. An empty present list is written.
  std::optional<std::vector<DocumentMember>> Enum;
  PropertyMap DocumentProperties;

  bool operator==(const DocumentMember&) const = default;
};

// One exported function or top-level type.
struct DocumentEntry {
  std::string Name;
  std::string DisplayName;
  std::string Description;
  std::vector<DocumentMember> List;
  OrderedStrings Strings;
  PropertyMap DocumentProperties;

  bool operator==(const DocumentEntry&) const = default;
};

struct Document {
  std::string DocumentVersion = "0.0.1";
  std::string Locale;
  std::string DisplayName;
  std::string Description;
  std::vector<DocumentEntry> List;   // exported functions, in source order
  std::vector<DocumentEntry> Types;  // top-level types, in schema order
  PropertyMap DocumentProperties;

  bool operator==(const Document&) const = default;
};
