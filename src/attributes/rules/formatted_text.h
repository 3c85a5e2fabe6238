#pragma once
// "FormattedText" marks a String or Bytes value that holds formatted text; it may appear only in
// data that flows out.

#include <unordered_set>
#include <vector>

#include "base/generation_error.h"
#include "model/resolve_entry.h"
#include "model/type_entry.h"

// Each node of `nodes`, then its own children depth first (references not followed): one marker
// record with the value "true" and a String or Bytes host. Only a node's own records count, so a
// marked named type is judged where it is defined.
Status check_formatted_text_host(const std::vector<TypeEntry>& types, const std::vector<TypeEntry>& nodes);

// The state of the reachability searches over one schema: the top-level types by name and the nodes
// entered so far. Every search before the current one found nothing, so nothing can be found from
// a node they entered, and a later search passes over it: searches from many roots over shared
// types take time linear in the schema.
struct FormattedTextSearch {
  TypesByName types;
  std::unordered_set<const TypeEntry*> entered;
};

// `types` must outlive the search and stay unchanged while it is used; so must every root searched,
// since nodes are told apart by their addresses.
FormattedTextSearch start_formatted_text_search(const std::vector<TypeEntry>& types);

// No node reachable from `root` through children and named-type references carries its own
// "FormattedText"; the message names the first one in depth-first order.
Status check_formatted_text_unreachable(FormattedTextSearch& search, const TypeEntry& root);
// The same for one root, with a search of its own.
Status check_formatted_text_unreachable(const std::vector<TypeEntry>& types, const TypeEntry& root);
