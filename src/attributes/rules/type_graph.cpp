/*
 * Builds the reference graph over the top-level types, numbers its strongly connected components,
 * and finds which types lead to marked ones. build_type_graph walks each type's tree, adds an edge
 * for each childless node whose host differs from it, and passes the edges to strong_components.
 * types_reaching then walks those edges backwards from a marked set.
 */
#include "attributes/rules/type_graph.h"

#include <algorithm>
#include <functional>
#include <limits>

std::size_t type_position(const std::vector<TypeEntry>& types, const TypeEntry& node) {
  if (types.empty()) return 0;
  // Addresses compare with std::less, which orders pointers into different objects too.
  std::less<const TypeEntry*> before;
  // A node outside the array's address range gets types.size(). An empty list returns 0, which is
  // also its size.
  if (before(&node, types.data()) || !before(&node, types.data() + types.size())) return types.size();
  return static_cast<std::size_t>(&node - types.data());
}

namespace {

// Tarjan's algorithm on an explicit stack: a long chain of types does not deepen the call stack.
std::vector<std::size_t> strong_components(const std::vector<std::vector<std::size_t>>& edges) {
  // index is the visit order, and low is the smallest index reached through the subtree or through
  // edges to types still on the stack.
  constexpr std::size_t kUnvisited = std::numeric_limits<std::size_t>::max();
  const std::size_t count = edges.size();
  std::vector<std::size_t> index(count, kUnvisited), low(count, 0), component(count, kUnvisited);
  std::vector<bool> on_stack(count, false);
  std::vector<std::size_t> stack;
  // Each entry stands for one recursive call. `edge` is a reference into the back entry, so its
  // increment persists across loop turns.
  std::vector<std::pair<std::size_t, std::size_t>> calls;  // (type, next edge)
  std::size_t next_index = 0;
  std::size_t next_component = 0;
  for (std::size_t start = 0; start < count; ++start) {
    if (index[start] != kUnvisited) continue;
    calls.emplace_back(start, 0);
    while (!calls.empty()) {
      auto& [type, edge] = calls.back();
      if (edge == 0 && index[type] == kUnvisited) {
        index[type] = low[type] = next_index++;
        stack.push_back(type);
        on_stack[type] = true;
      }
      if (edge < edges[type].size()) {
        const std::size_t target = edges[type][edge++];
        if (index[target] == kUnvisited) {
          calls.emplace_back(target, 0);
        } else if (on_stack[target]) {
          low[type] = std::min(low[type], index[target]);
        }
        continue;
      }
      // A type whose low equals its index roots a component. For A→B→A, B's low drops to 0, so A
      // closes the component and takes B with it.
      if (low[type] == index[type]) {
        std::size_t member = 0;
        do {
          member = stack.back();
          stack.pop_back();
          on_stack[member] = false;
          component[member] = next_component;
        } while (member != type);
        ++next_component;
      }
      const std::size_t finished = type;
      calls.pop_back();
      // Carrying the finished child's low to its caller replaces the min taken after a recursive
      // return.
      if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[finished]);
    }
  }
  return component;
}

}  // namespace

TypeGraph build_type_graph(const std::vector<TypeEntry>& types, const TypesByName& by_name) {
  TypeGraph graph;
  graph.edges.resize(types.size());
  for (std::size_t position = 0; position < types.size(); ++position) {
    std::vector<const TypeEntry*> pending{&types[position]};
    while (!pending.empty()) {
      const TypeEntry& node = *pending.back();
      pending.pop_back();
      if (node.Children.empty()) {
        const TypeEntry& host = resolve_entry(by_name, node);
        // Repeated references add duplicate edges, which change neither components nor
        // reachability.
        if (&host != &node) graph.edges[position].push_back(type_position(types, host));
      }
      for (const TypeEntry& child : node.Children) pending.push_back(&child);
    }
  }
  graph.component = strong_components(graph.edges);
  return graph;
}

// Reverses the edges, then spreads marks backwards, and each type is queued only when it is first
// marked. With edges A→B and B→C and only C marked, B and then A are marked.
std::vector<bool> types_reaching(const TypeGraph& graph, std::vector<bool> marked) {
  std::vector<std::vector<std::size_t>> referrers(graph.edges.size());
  for (std::size_t type = 0; type < graph.edges.size(); ++type)
    for (std::size_t target : graph.edges[type]) referrers[target].push_back(type);
  std::vector<std::size_t> found;
  for (std::size_t type = 0; type < marked.size(); ++type)
    if (marked[type]) found.push_back(type);
  while (!found.empty()) {
    const std::size_t type = found.back();
    found.pop_back();
    for (std::size_t referrer : referrers[type])
      if (!marked[referrer]) {
        marked[referrer] = true;
        found.push_back(referrer);
      }
  }
  return marked;
}
