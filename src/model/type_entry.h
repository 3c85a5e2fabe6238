#pragma once
// One node of a schema type tree. A top-level type is a tree of entries: fields, variants or the
// element of a list are its children. Field order is the order the schema writer emits.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/attribute.h"
#include "model/out_of_line.h"

// Text to text, kept in first-insertion order so that two runs on one input write the same bytes.
// Keys are unique: inserting an existing key replaces its value in place.
struct OrderedStrings {
  std::vector<std::pair<std::string, std::string>> entries;

  void insert_or_assign(std::string key, std::string value);
  const std::string* find(std::string_view key) const;
  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }
  bool operator==(const OrderedStrings&) const = default;
};

// Extra document members, iterated in ascending byte order of their keys.
using PropertyMap = std::map<std::string, std::string, std::less<>>;

// The members that most entries leave empty are kept out of line (see `OutOfLine`): a large
// schema holds hundreds of thousands of entries.
struct TypeEntry {
  std::int32_t ID = 0;
  bool BuiltinType = false;
  InternedText NativeName;
  InternedText Type;
  std::vector<TypeEntry> Children;
  AttributeList Attributes;
  InternedText NativeType;
  OutOfLine<std::string> ForeignSchema;  // written only when not empty; emptied before the schema is written
  // Document-only members.
  std::string DisplayName;
  std::string Description;
  OutOfLine<OrderedStrings> Strings;
  OutOfLine<PropertyMap> DocumentProperties;

  bool operator==(const TypeEntry&) const = default;
};

// The ID of an entry made during the walk: every tree is numbered once the walk is over (only the
// built-in type table's own entries keep their fixed IDs 1 to 22).
inline constexpr std::int32_t kNumberedLater = 0;

// A builtin entry: `Type` is the part of `kind` after its last "::"; text fields stay empty.
TypeEntry make_builtin_entry(std::int32_t id, std::string_view kind, std::vector<TypeEntry> children = {},
                             AttributeList attributes = {});

// Numbers `entry` and its subtree in depth-first pre-order from `counter`; returns the next number.
std::int32_t number_tree(TypeEntry& entry, std::int32_t counter);
