#pragma once
// The top-level types as a graph: an edge leads from a type to the type that each childless node
// of its tree resolves to (the definitions its fields refer to). Rules that follow references
// through the schema use it to learn, before they walk, which types can lead to what they look for
// and which types lie on a cycle together.

#include <cstddef>
#include <vector>

#include "model/resolve_entry.h"
#include "model/type_entry.h"

struct TypeGraph {
  std::vector<std::vector<std::size_t>> edges;  // by position in the list of top-level types
  std::vector<std::size_t> component;           // strongly connected component of each type
};

// `by_name` indexes `types`.
TypeGraph build_type_graph(const std::vector<TypeEntry>& types, const TypesByName& by_name);

// The position of a top-level type in `types`, or the list's size for any other node.
std::size_t type_position(const std::vector<TypeEntry>& types, const TypeEntry& node);

// Marks every type from which a marked type can be reached along the edges.
std::vector<bool> types_reaching(const TypeGraph& graph, std::vector<bool> marked);
