#pragma once
// The built-in type table: Rust type-name text to the builtin entry it resolves to. Built once per
// run before the walk and never changed afterwards.

#include <map>
#include <string>
#include <string_view>

#include "model/type_entry.h"

struct BuiltinTypeTable {
  // Keyed by the type's path text ("u8", "std::string::String", "kestrion::Bytes").
  std::map<std::string, TypeEntry, std::less<>> entries;

  const TypeEntry* find(std::string_view key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
  }
};

// The 34 keys with their 22 entries (IDs 1 to 22); each entry's NativeType is its own key.
BuiltinTypeTable build_builtin_type_table();
