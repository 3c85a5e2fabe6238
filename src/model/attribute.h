#pragma once
// One annotation of a schema node, function or package: a Name/Value pair of texts. Marker
// attributes have the value "true"; lists inside a value are joined with "," and no spaces. Names
// come from the constants of record_names.h and values repeat across records ("true", "0", "255"),
// so both are interned texts: a record costs 16 bytes and no heap block of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/interned_text.h"

struct Attribute {
  InternedText Name;
  InternedText Value;
  bool operator==(const Attribute&) const = default;
};

using AttributeList = std::vector<Attribute>;

// Appends without looking for an attribute of the same name.
void add_attribute(AttributeList& list, InternedText name, InternedText value);
// Replaces the value of the first attribute named `name`, keeping its place, or appends one.
void set_attribute(AttributeList& list, InternedText name, InternedText value);
// The first attribute named `name`, or null.
const Attribute* find_attribute(const AttributeList& list, std::string_view name);
Attribute* find_attribute(AttributeList& list, std::string_view name);
bool has_attribute(const AttributeList& list, std::string_view name);
// Takes the first attribute named `name` out of the list; the others keep their order.
std::optional<Attribute> remove_attribute(AttributeList& list, std::string_view name);
