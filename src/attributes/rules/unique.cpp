#include "attributes/rules/unique.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/record_names.h"

namespace {

// The first position of each NativeName and of each Type among the top-level types.
struct FirstPositions {
  std::unordered_map<std::string_view, std::size_t> by_name;
  std::unordered_map<std::string_view, std::size_t> by_type;
};

FirstPositions index_first_positions(const std::vector<TypeEntry>& types) {
  FirstPositions first;
  for (std::size_t i = 0; i < types.size(); ++i) {
    first.by_name.try_emplace(types[i].NativeName, i);
    first.by_type.try_emplace(types[i].Type, i);
  }
  return first;
}

// A list, or a field whose type names a table: the first top-level type whose NativeName or own
// Type equals the field's Type decides.
bool is_complex(const std::vector<TypeEntry>& types, const FirstPositions& first, const TypeEntry& field) {
  if (field.Type == "List") return true;
  std::size_t position = types.size();
  if (auto it = first.by_name.find(field.Type); it != first.by_name.end()) position = it->second;
  if (auto it = first.by_type.find(field.Type); it != first.by_type.end() && it->second < position)
    position = it->second;
  return position < types.size() && types[position].Type == "Table";
}

}  // namespace

namespace {

bool has_unique_fields(const std::vector<TypeEntry>& types) {
  for (const TypeEntry& type : types)
    for (const TypeEntry& field : type.Children)
      if (find_attribute(field.Attributes, record::Unique) != nullptr) return true;
  return false;
}

}  // namespace

Status check_unique(const std::vector<TypeEntry>& types) {
  if (!has_unique_fields(types)) return std::nullopt;
  const FirstPositions first = index_first_positions(types);
  for (const TypeEntry& type : types) {
    for (const TypeEntry& field : type.Children) {
      const Attribute* unique = find_attribute(field.Attributes, record::Unique);
      if (unique == nullptr) continue;
      if (is_complex(types, first, field))
        return make_error("Unique attribute on field '" + field.NativeName +
                          "' must be non-complex (must not be a table or list)");
      // The reader stores the level in decimal; it is never negative, as a signed level is refused
      // with the attribute's arguments.
      std::int64_t level = 0;
      const std::string_view text = unique->Value;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
      if (error == std::errc() && end == text.data() + text.size() && level == 0)
        return make_error("Unique attribute on field '" + field.NativeName + "' must have level >= 1");
    }
  }
  return std::nullopt;
}
