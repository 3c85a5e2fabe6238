/*
 * Picks out a file's enums, structs and aliases that have a target, and maps each identifier to
 * the first such item in source order.
 */
#include "types/type_items.h"

bool is_type_item(const syntax::Item& item) {
  switch (item.kind) {
    case syntax::ItemKind::Enum:
    case syntax::ItemKind::Struct: return true;
    case syntax::ItemKind::Type: return item.type.has_value();
    default: return false;
  }
}

TypeItemIndex build_type_item_index(const syntax::File& file) {
  TypeItemIndex index;
  index.items.reserve(file.items.size());
  for (const syntax::Item& item : file.items)
    if (is_type_item(item)) index.items.try_emplace(item.ident, &item);
  return index;
}
