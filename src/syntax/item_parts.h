#pragma once
// The item grammar's parts, shared by the item files (items.cpp and its neighbours). Internal.

#include <cstdint>
#include <vector>

#include "syntax/parser.h"

namespace syntax {

// Where an item stands decides a few details of its grammar: 2015's anonymous parameters exist
// only in traits; everything else is parsed alike everywhere (a missing body or initializer is
// accepted anywhere, as the later checks of a compiler would be the ones to refuse it).
enum class ItemContext : std::uint8_t { Module, Trait, Impl, Foreign };

// `attrs` holds the outer attributes read already; the item finishes the list.
Item parse_item_in(Parser& p, const ListBuilder<Attribute>& attrs, ItemContext context);
// `{ #![inner] items }` at `pos`: inner attributes and items go to the sinks of the item being
// parsed (`Parser::item_attrs`, `Parser::item_sink`), which become `item.attrs` and `item.items`.
void parse_item_list(Parser& p, ItemContext context);

// items_fn.cpp
bool at_fn_start(const Parser& p, std::uint32_t n = 0);  // `const async unsafe extern "C" fn`
void parse_fn(Parser& p, Item& item, ItemContext context);

// items_data.cpp: at `struct`, `enum`, `union`.
void parse_struct(Parser& p, Item& item);
void parse_enum(Parser& p, Item& item);
void parse_union(Parser& p, Item& item);

// items_trait_impl.cpp: after `unsafe`, at `auto`, `trait` or `impl`.
void parse_trait(Parser& p, Item& item);
void parse_impl(Parser& p, Item& item);

// use_tree.cpp: the tree after `use` and an optional leading `::`.
void parse_use_tree(Parser& p, UseTree& out);

}  // namespace syntax
