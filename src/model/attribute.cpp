#include "model/attribute.h"

#include <utility>

namespace {

// Most lists hold a handful of records and live as long as the schema: a short list grows by one
// place at a time instead of doubling, so that it holds no unused places.
void append(AttributeList& list, InternedText name, InternedText value) {
  constexpr std::size_t kShortList = 8;
  if (list.size() == list.capacity() && list.size() < kShortList) list.reserve(list.size() + 1);
  list.push_back(Attribute{name, value});
}

}  // namespace

void add_attribute(AttributeList& list, InternedText name, InternedText value) { append(list, name, value); }

void set_attribute(AttributeList& list, InternedText name, InternedText value) {
  if (Attribute* found = find_attribute(list, name)) {
    found->Value = value;
    return;
  }
  append(list, name, value);
}

const Attribute* find_attribute(const AttributeList& list, std::string_view name) {
  for (const Attribute& a : list)
    if (a.Name == name) return &a;
  return nullptr;
}

Attribute* find_attribute(AttributeList& list, std::string_view name) {
  for (Attribute& a : list)
    if (a.Name == name) return &a;
  return nullptr;
}

bool has_attribute(const AttributeList& list, std::string_view name) { return find_attribute(list, name) != nullptr; }

std::optional<Attribute> remove_attribute(AttributeList& list, std::string_view name) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->Name == name) {
      Attribute taken = std::move(*it);
      list.erase(it);
      return taken;
    }
  }
  return std::nullopt;
}
