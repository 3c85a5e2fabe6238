#include "attributes/rules/enum_source.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "attributes/rules/enum_source_path.h"
#include "attributes/rules/type_graph.h"
#include "model/record_names.h"
#include "model/resolve_entry.h"

namespace {

constexpr std::array<std::string_view, 5> kUnsignedNumberTypes = {"u8", "u16", "u32", "u64", "u128"};

bool is_unsigned_number_type(std::string_view type) {
  for (std::string_view candidate : kUnsignedNumberTypes)
    if (type == candidate) return true;
  return false;
}

// What a descent below a definition can see of the walk that entered it. The records below judge
// their paths on the root, on nodes below the entry, and on at most `longest_caret_run` nodes of
// the chain that ends at the entering node; which definitions the descent enters depends on the
// definitions already being visited that lie on a cycle with this one (no other can be met again
// below it). Two entries with equal contexts check the same paths on the same nodes, so once a
// descent has passed, an equal one is skipped: types that each refer twice to the next would
// otherwise be descended once per chain, a number that doubles with every type.
using DescentContext = std::vector<const void*>;

struct ContextHash {
  std::size_t operator()(const DescentContext& context) const {
    std::size_t hash = context.size();
    for (const void* part : context) hash = hash * 1000003u ^ std::hash<const void*>{}(part);
    return hash;
  }
};

// What the whole schema tells the descent before it starts. The records counted are those still
// to be judged: in the top-level runs, the records that passed from a parameter are left out, so
// that types which lead to no other record are not descended into again.
struct SchemaFacts {
  const std::vector<TypeEntry>& types;
  TypesByName by_name;
  TypeGraph graph;
  std::vector<bool> reaches_record;       // some counted record below the type
  std::vector<bool> reaches_root_path;    // some counted record below the type whose path starts at `$`
  std::size_t longest_caret_run = 0;      // over the counted records
};

void count_records(SchemaFacts& facts, const Schema& schema, const std::unordered_set<const TypeEntry*>& left_out) {
  const std::size_t count = schema.Types.size();
  std::vector<bool> has_record(count, false);
  std::vector<bool> has_root_path(count, false);
  facts.longest_caret_run = 0;
  auto note_tree = [&](const TypeEntry& root, std::size_t position) {
    std::vector<const TypeEntry*> pending{&root};
    while (!pending.empty()) {
      const TypeEntry& node = *pending.back();
      pending.pop_back();
      for (const TypeEntry& child : node.Children) pending.push_back(&child);
      const Attribute* record = find_attribute(node.Attributes, record::EnumSource);
      if (record == nullptr || left_out.count(&node) != 0) continue;
      std::optional<EnumSourcePath> path = parse_enum_source_path(record->Value);
      if (path && path->start == PathStart::Parents)
        facts.longest_caret_run = std::max(facts.longest_caret_run, path->parents);
      if (position == count) continue;
      has_record[position] = true;
      if (path && path->start == PathStart::Root) has_root_path[position] = true;
    }
  };
  for (std::size_t position = 0; position < count; ++position) note_tree(schema.Types[position], position);
  for (const ExportedFunction& function : schema.Functions)
    for (const TypeEntry& parameter : function.Parameters) note_tree(parameter, count);
  facts.reaches_record = types_reaching(facts.graph, std::move(has_record));
  facts.reaches_root_path = types_reaching(facts.graph, std::move(has_root_path));
}

// One node on the descent with the children still to visit. `marked` is the host this node marked;
// `context` is set when the node entered a definition whose descent is remembered once it passes.
struct Frame {
  const std::vector<TypeEntry>* children = nullptr;
  std::size_t next = 0;
  const TypeEntry* marked = nullptr;
  std::optional<DescentContext> context;
};

struct EnumSourceCheck {
  const SchemaFacts& facts;
  std::unordered_set<const TypeEntry*> remembered;  // passed from a parameter
  bool remember = true;                             // true during the parameter runs
  std::size_t visits = 0;
  std::unordered_set<DescentContext, ContextHash> passed;

  // The walk from one root: the chain of nodes from the root down to the current node, both
  // included, the hosts whose children are being visited, and those of them that are top-level
  // types, by strongly connected component.
  const TypeEntry* root = nullptr;
  std::vector<const TypeEntry*> chain;
  std::unordered_set<const TypeEntry*> marked;
  std::vector<std::vector<const TypeEntry*>> marked_in_component;
  std::vector<Frame> frames;
};

Status check_record(const EnumSourceCheck& check, const TypeEntry& node, const Attribute& record) {
  const TypesByName& types = check.facts.by_name;
  const TypeEntry& host = resolve_entry(types, node);
  const Attribute* number_type = carried_record(types, node, record::NumberType);
  if (host.Type != "Number" || number_type == nullptr || !is_unsigned_number_type(number_type->Value))
    return make_error("EnumSource on '" + node.NativeName + "' requires an unsigned integer host type");

  const std::string value(record.Value);
  std::optional<EnumSourcePath> path = parse_enum_source_path(value);
  if (!path) return make_error("EnumSource value '" + value + "' on '" + node.NativeName + "' must be one valid Kestrion JSON path");

  GenerationError unresolved =
      make_error("EnumSource path '" + value + "' on '" + node.NativeName + "' did not resolve to a schema node");
  // Only the top of the working chain is ever read, so the evaluation keeps its position alone.
  const std::vector<const TypeEntry*>& chain = check.chain;
  std::size_t top = chain.size() - 1;
  if (path->start == PathStart::Root) top = 0;
  if (path->start == PathStart::Parents) {
    if (path->parents >= chain.size()) return unresolved;
    top -= path->parents;
  }
  const TypeEntry* current = chain[top];
  for (const std::string& name : path->names) {
    const TypeEntry& parent = resolve_entry(types, *current);
    auto child = std::find_if(parent.Children.begin(), parent.Children.end(),
                              [&name](const TypeEntry& candidate) { return candidate.NativeName == name; });
    if (child == parent.Children.end()) return unresolved;
    current = &*child;
  }
  if (resolve_entry(types, *current).Type != "List")
    return make_error("EnumSource path '" + value + "' on '" + node.NativeName + "' must resolve to a List node");
  return std::nullopt;
}

Status visit(EnumSourceCheck& check, const TypeEntry& node) {
  if (++check.visits > kMaxEnumSourceVisits)
    return make_error("EnumSource paths cannot be checked: the schema's type references lead to more than " +
                      std::to_string(kMaxEnumSourceVisits) + " nodes");
  const Attribute* record = find_attribute(node.Attributes, record::EnumSource);
  if (record == nullptr || (!check.remember && check.remembered.count(&node) != 0)) return std::nullopt;
  if (Status failed = check_record(check, node, *record)) return failed;
  if (check.remember) check.remembered.insert(&node);
  return std::nullopt;
}

DescentContext descent_context(const EnumSourceCheck& check, const TypeEntry& definition, std::size_t position) {
  DescentContext context{&definition};
  context.push_back(check.facts.reaches_root_path[position] ? check.root : nullptr);
  const std::size_t seen = std::min(check.chain.size(), check.facts.longest_caret_run);
  context.insert(context.end(), check.chain.end() - static_cast<std::ptrdiff_t>(seen), check.chain.end());
  context.push_back(nullptr);
  std::vector<const TypeEntry*> cyclic = check.marked_in_component[check.facts.graph.component[position]];
  std::sort(cyclic.begin(), cyclic.end(), std::less<const TypeEntry*>());
  context.insert(context.end(), cyclic.begin(), cyclic.end());
  return context;
}

// Visits `node`, then opens its frame: the node's own children, or its host's when it has none,
// unless the host is being visited on the chain already, holds no record, or was passed in the
// same context.
Status enter(EnumSourceCheck& check, const TypeEntry& node) {
  check.chain.push_back(&node);
  if (Status failed = visit(check, node)) return failed;
  Frame frame;
  const TypeEntry& host = resolve_entry(check.facts.by_name, node);
  const std::size_t position = type_position(check.facts.types, host);
  const bool through_reference = &host != &node && node.Children.empty() && position < check.facts.reaches_record.size();
  bool open = check.marked.count(&host) == 0;
  if (open && through_reference) {
    DescentContext context = descent_context(check, host, position);
    open = check.facts.reaches_record[position] && check.passed.count(context) == 0;
    frame.context = std::move(context);
  }
  if (open) {
    check.marked.insert(&host);
    if (position < check.marked_in_component.size())
      check.marked_in_component[check.facts.graph.component[position]].push_back(&host);
    frame.marked = &host;
    frame.children = node.Children.empty() ? &host.Children : &node.Children;
  }
  check.frames.push_back(std::move(frame));
  return std::nullopt;
}

void leave(EnumSourceCheck& check) {
  Frame& frame = check.frames.back();
  if (frame.marked != nullptr) {
    check.marked.erase(frame.marked);
    const std::size_t position = type_position(check.facts.types, *frame.marked);
    if (position < check.marked_in_component.size())
      check.marked_in_component[check.facts.graph.component[position]].pop_back();
    if (frame.context) check.passed.insert(std::move(*frame.context));
  }
  check.chain.pop_back();
  check.frames.pop_back();
}

// Each definition is entered at most once per chain, and the chains are walked on an explicit
// stack: a long chain of types that each hold the next one does not deepen the call stack.
Status check_from_root(EnumSourceCheck& check, const TypeEntry& root) {
  check.root = &root;
  if (Status failed = enter(check, root)) return failed;
  while (!check.frames.empty()) {
    Frame& frame = check.frames.back();
    if (frame.children != nullptr && frame.next < frame.children->size()) {
      const TypeEntry& child = (*frame.children)[frame.next++];
      if (Status failed = enter(check, child)) return failed;
      continue;
    }
    leave(check);
  }
  return std::nullopt;
}

}  // namespace

namespace {

bool has_enum_sources(const Schema& schema) {
  if (record_appears(schema.Types, record::EnumSource)) return true;
  for (const ExportedFunction& function : schema.Functions)
    if (record_appears(function.Parameters, record::EnumSource)) return true;
  return false;
}

}  // namespace

Status check_enum_sources(const Schema& schema) {
  // Without a record there is no path to judge, and the descent below would only count nodes.
  if (!has_enum_sources(schema)) return std::nullopt;
  SchemaFacts facts{schema.Types, index_types(schema.Types), {}, {}, {}, 0};
  facts.graph = build_type_graph(facts.types, facts.by_name);
  count_records(facts, schema, {});
  EnumSourceCheck check{facts, {}, true, 0, {}, nullptr, {}, {}, {}, {}};
  check.marked_in_component.resize(schema.Types.size());
  for (const ExportedFunction& function : schema.Functions)
    for (const TypeEntry& parameter : function.Parameters)
      if (Status failed = check_from_root(check, parameter)) return failed;
  // The contexts change with the records counted, so the descents passed so far are forgotten.
  check.remember = false;
  count_records(facts, schema, check.remembered);
  check.passed.clear();
  for (const TypeEntry& type : schema.Types)
    if (Status failed = check_from_root(check, type)) return failed;
  return std::nullopt;
}
