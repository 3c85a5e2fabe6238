#pragma once
// Every user or foreign type analysed so far, keyed by the path text it was registered under.
// Iterates in first-registration order so that two runs on one input write the same bytes;
// registering a key again replaces the entry in its original place.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/type_entry.h"

struct TypeRegistry {
  std::vector<std::pair<std::string, TypeEntry>> entries;
  std::unordered_map<std::string, std::size_t> index;

  TypeEntry* find(const std::string& key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }
  const TypeEntry* find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }
  bool contains(const std::string& key) const { return index.count(key) != 0; }

  // Inserts or replaces; returns the stored entry.
  TypeEntry& insert_or_assign(const std::string& key, TypeEntry entry) {
    auto [it, inserted] = index.try_emplace(key, entries.size());
    if (inserted) {
      entries.emplace_back(key, std::move(entry));
    } else {
      entries[it->second].second = std::move(entry);
    }
    return entries[it->second].second;
  }
};
