#pragma once
// The entries of type trees in depth-first pre-order (each node, then its children in order),
// without recursion: inline trees nest as deep as the App's types, so the nodes wait on an explicit
// stack. The first visit that fails ends the walk with its error.

#include <type_traits>
#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// `Entries` is `const std::vector<TypeEntry>` or `std::vector<TypeEntry>`; `visit` takes the
// matching `const TypeEntry&` or `TypeEntry&` and returns a Status.
template <class Entries, class Visit>
Status walk_entries(Entries& roots, Visit&& visit) {
  using Entry = std::conditional_t<std::is_const_v<Entries>, const TypeEntry, TypeEntry>;
  std::vector<Entry*> pending;
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) pending.push_back(&*root);
  while (!pending.empty()) {
    Entry& entry = *pending.back();
    pending.pop_back();
    if (Status failed = visit(entry)) return failed;
    for (auto child = entry.Children.rbegin(); child != entry.Children.rend(); ++child) pending.push_back(&*child);
  }
  return std::nullopt;
}
