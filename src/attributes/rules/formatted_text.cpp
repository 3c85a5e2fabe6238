#include "attributes/rules/formatted_text.h"

#include <string>
#include <unordered_set>

#include "model/record_names.h"
#include "model/resolve_entry.h"
#include "model/walk_entries.h"

namespace {

// One step of resolution: the first top-level type a reference names, matched as resolve_entry
// matches it.
const TypeEntry* referred_type(const TypesByName& types, const TypeEntry& node) {
  auto named = types.names.find(node.Type);
  if (named == types.names.end()) return nullptr;
  for (const TypeEntry* type : named->second)
    if (node.ForeignSchema.empty() || type->ForeignSchema.empty() || type->ForeignSchema == node.ForeignSchema)
      return type;
  return nullptr;
}

Status check_host(const TypesByName& types, const TypeEntry& node) {
  std::size_t own = 0;
  for (const Attribute& attribute : node.Attributes)
    if (attribute.Name == record::FormattedText && (++own > 1 || attribute.Value != "true"))
      return make_error("FormattedText on '" + node.NativeName + "' must be the marker value true");
  if (own == 0) return std::nullopt;
  const InternedText host_type = resolve_entry(types, node).Type;
  if (host_type != "String" && host_type != "Bytes")
    return make_error("FormattedText on '" + node.NativeName + "' requires a String or Bytes host type");
  return std::nullopt;
}

}  // namespace

Status check_formatted_text_host(const std::vector<TypeEntry>& types, const std::vector<TypeEntry>& nodes) {
  // Only the nodes that carry the record themselves are judged.
  if (!record_appears(nodes, record::FormattedText)) return std::nullopt;
  const TypesByName by_name = index_types(types);
  return walk_entries(nodes, [&by_name](const TypeEntry& node) { return check_host(by_name, node); });
}

FormattedTextSearch start_formatted_text_search(const std::vector<TypeEntry>& types) {
  return FormattedTextSearch{index_types(types), {}};
}

// A depth-first search that enters every node at most once. Skipping a node entered before gives
// the same first find as cutting only the nodes on the current search chain: a node left without a
// find cannot lead to one later, since every path out of it that the earlier search cut runs
// through a node of that chain, and each of those was left without a find too. Entering each node
// once keeps the search linear where named types share fields (a lattice of types would otherwise
// be searched once per path) and an explicit stack keeps long chains of named types off the call
// stack.
Status check_formatted_text_unreachable(FormattedTextSearch& search, const TypeEntry& root) {
  std::vector<const TypeEntry*> pending{&root};
  while (!pending.empty()) {
    const TypeEntry& node = *pending.back();
    pending.pop_back();
    if (has_attribute(node.Attributes, record::FormattedText))
      return make_error("FormattedText on '" + node.NativeName +
                        "' cannot be reachable from runtime input or persistent data");
    if (!search.entered.insert(&node).second) continue;
    if (!node.BuiltinType) {
      if (const TypeEntry* referred = referred_type(search.types, node)) {
        pending.push_back(referred);
        continue;
      }
    }
    for (auto child = node.Children.rbegin(); child != node.Children.rend(); ++child) pending.push_back(&*child);
  }
  return std::nullopt;
}

Status check_formatted_text_unreachable(const std::vector<TypeEntry>& types, const TypeEntry& root) {
  FormattedTextSearch search = start_formatted_text_search(types);
  return check_formatted_text_unreachable(search, root);
}
