#pragma once
// The enums, structs and type aliases declared at the top level of one source file, by identifier,
// so that looking a type up does not walk the whole item list each time. The first item of a name
// in source order wins, as a walk in order would find it.

#include <string_view>
#include <unordered_map>

#include "syntax/tree.h"

struct TypeItemIndex {
  std::unordered_map<std::string_view, const syntax::Item*> items;
};

// An enum, a struct, or a type alias with a target (`type A = B;`); `type A;` declares nothing here.
bool is_type_item(const syntax::Item& item);

TypeItemIndex build_type_item_index(const syntax::File& file);
