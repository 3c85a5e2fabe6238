#include "attributes/rules/enum_source.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "attributes/rules/type_host.h"
#include "base/unicode.h"
#include "model/record_names.h"

namespace {

constexpr std::array<std::string_view, 5> kUnsignedNumberTypes = {"u8", "u16", "u32", "u64", "u128"};

bool is_unsigned_number_type(std::string_view type) {
  for (std::string_view candidate : kUnsignedNumberTypes)
    if (type == candidate) return true;
  return false;
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// `[ "name" ]`-style segment at the start of `rest` (which starts with '['): the name, trimmed, and
// the length of the segment. A quote right after '[' commits to the quoted form.
std::optional<std::pair<std::string, std::size_t>> bracket_segment(std::string_view rest) {
  std::size_t name_start = 1;
  std::size_t name_end = 0;
  std::size_t end = 0;
  if (rest.size() > 1 && (rest[1] == '"' || rest[1] == '\'')) {
    name_start = 2;
    name_end = rest.find(rest[1], name_start);
    if (name_end == std::string_view::npos || name_end + 1 >= rest.size() || rest[name_end + 1] != ']')
      return std::nullopt;
    end = name_end + 2;
  } else {
    name_end = rest.find(']', name_start);
    if (name_end == std::string_view::npos) return std::nullopt;
    end = name_end + 1;
  }
  std::string_view name = text::trim(rest.substr(name_start, name_end - name_start));
  if (name.empty()) return std::nullopt;
  return std::pair{std::string(name), end};
}

// The chain of nodes from the root down to the node being visited, both included, and the hosts
// whose children are being visited on it.
struct Descent {
  std::vector<const TypeEntry*> chain;
  std::unordered_set<const TypeEntry*> marked;
};

// The types from which a node with its own "EnumSource" can be reached through children and
// references. A descent into any other type can meet no record and is skipped; this changes no
// result, since the records' paths look only at the chain above them.
std::unordered_set<const TypeEntry*> types_reaching_enum_sources(const TypeLookup& lookup) {
  const std::vector<TypeEntry>& types = *lookup.types;
  std::unordered_map<const TypeEntry*, std::vector<const TypeEntry*>> referrers;
  std::unordered_set<const TypeEntry*> reaching;
  std::vector<const TypeEntry*> found;
  for (const TypeEntry& type : types) {
    std::vector<const TypeEntry*> pending{&type};
    while (!pending.empty()) {
      const TypeEntry& node = *pending.back();
      pending.pop_back();
      if (has_attribute(node.Attributes, record::EnumSource) && reaching.insert(&type).second) found.push_back(&type);
      if (node.Children.empty()) {
        const TypeEntry& host = resolve_host(lookup, node);
        if (&host != &node) referrers[&host].push_back(&type);
      }
      for (const TypeEntry& child : node.Children) pending.push_back(&child);
    }
  }
  while (!found.empty()) {
    const TypeEntry* type = found.back();
    found.pop_back();
    for (const TypeEntry* referrer : referrers[type])
      if (reaching.insert(referrer).second) found.push_back(referrer);
  }
  return reaching;
}

struct EnumSourceCheck {
  const TypeLookup& lookup;
  const std::unordered_set<const TypeEntry*>& reaching;
  std::unordered_set<const TypeEntry*>& remembered;  // passed from a parameter
  bool remember = false;                             // true during the parameter runs
  std::size_t visits = 0;
};

Status check_record(const EnumSourceCheck& check, const Descent& descent, const TypeEntry& node,
                    const Attribute& record) {
  const TypeEntry& host = resolve_host(check.lookup, node);
  const Attribute* number_type = find_record_through_type(check.lookup, node, record::NumberType);
  if (host.Type != "Number" || number_type == nullptr || !is_unsigned_number_type(number_type->Value))
    return make_error("EnumSource on '" + node.NativeName + "' requires an unsigned integer host type");

  const std::string& value = record.Value;
  std::optional<EnumSourcePath> path = parse_enum_source_path(value);
  if (!path) return make_error("EnumSource value '" + value + "' on '" + node.NativeName + "' must be one valid Kestrion JSON path");

  GenerationError unresolved =
      make_error("EnumSource path '" + value + "' on '" + node.NativeName + "' did not resolve to a schema node");
  // Only the top of the working chain is ever read, so the evaluation keeps its position alone.
  const std::vector<const TypeEntry*>& chain = descent.chain;
  std::size_t top = chain.size() - 1;
  if (path->start == PathStart::Root) top = 0;
  if (path->start == PathStart::Parents) {
    if (path->parents >= chain.size()) return unresolved;
    top -= path->parents;
  }
  const TypeEntry* current = chain[top];
  for (const std::string& name : path->names) {
    const TypeEntry& parent = resolve_host(check.lookup, *current);
    const TypeEntry* next = nullptr;
    for (const TypeEntry& child : parent.Children)
      if (child.NativeName == name) {
        next = &child;
        break;
      }
    if (next == nullptr) return unresolved;
    current = next;
  }
  if (resolve_host(check.lookup, *current).Type != "List")
    return make_error("EnumSource path '" + value + "' on '" + node.NativeName + "' must resolve to a List node");
  return std::nullopt;
}

Status visit(EnumSourceCheck& check, const Descent& descent, const TypeEntry& node) {
  if (++check.visits > kMaxEnumSourceVisits)
    return make_error("EnumSource paths cannot be checked: the schema's type references lead to more than " +
                      std::to_string(kMaxEnumSourceVisits) + " nodes");
  const Attribute* record = find_attribute(node.Attributes, record::EnumSource);
  if (record == nullptr || (!check.remember && check.remembered.count(&node) != 0)) return std::nullopt;
  if (Status failed = check_record(check, descent, node, *record)) return failed;
  if (check.remember) check.remembered.insert(&node);
  return std::nullopt;
}

// One node on the descent with the children still to visit; `marked` is the host this node marked.
struct Frame {
  const std::vector<TypeEntry>* children = nullptr;
  std::size_t next = 0;
  const TypeEntry* marked = nullptr;
};

// Visits `node`, then descends; the frame is left empty when nothing below it is visited.
Status enter(EnumSourceCheck& check, Descent& descent, std::vector<Frame>& frames, const TypeEntry& node) {
  descent.chain.push_back(&node);
  if (Status failed = visit(check, descent, node)) return failed;
  Frame frame;
  const TypeEntry& host = resolve_host(check.lookup, node);
  const bool skipped = &host != &node && node.Children.empty() && check.reaching.count(&host) == 0;
  if (!skipped && descent.marked.insert(&host).second) {
    frame.marked = &host;
    frame.children = node.Children.empty() ? &host.Children : &node.Children;
  }
  frames.push_back(frame);
  return std::nullopt;
}

// Each definition is entered at most once per chain, and the chains are walked on an explicit stack:
// a long chain of types that each hold the next one does not deepen the call stack.
Status check_from_root(EnumSourceCheck& check, const TypeEntry& root) {
  Descent descent;
  std::vector<Frame> frames;
  if (Status failed = enter(check, descent, frames, root)) return failed;
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.children != nullptr && frame.next < frame.children->size()) {
      const TypeEntry& child = (*frame.children)[frame.next++];
      if (Status failed = enter(check, descent, frames, child)) return failed;
      continue;
    }
    if (frame.marked != nullptr) descent.marked.erase(frame.marked);
    descent.chain.pop_back();
    frames.pop_back();
  }
  return std::nullopt;
}

}  // namespace

std::optional<EnumSourcePath> parse_enum_source_path(std::string_view value) {
  std::string_view rest = text::trim(value);
  if (rest.empty() || rest.find(',') != std::string_view::npos) return std::nullopt;
  EnumSourcePath path;
  if (rest.front() == '$') {
    path.start = PathStart::Root;
    rest.remove_prefix(1);
  } else if (rest.front() == '@') {
    path.start = PathStart::Current;
    rest.remove_prefix(1);
  } else if (rest.front() == '^') {
    path.start = PathStart::Parents;
    while (!rest.empty() && rest.front() == '^') {
      ++path.parents;
      rest.remove_prefix(1);
    }
  } else {
    return std::nullopt;
  }
  while (!rest.empty()) {
    if (rest.front() == '.') {
      std::size_t length = 1;
      while (length < rest.size() && is_name_char(rest[length])) ++length;
      if (length == 1) return std::nullopt;
      path.names.emplace_back(rest.substr(1, length - 1));
      rest.remove_prefix(length);
    } else if (rest.front() == '[') {
      std::optional<std::pair<std::string, std::size_t>> segment = bracket_segment(rest);
      if (!segment) return std::nullopt;
      path.names.push_back(std::move(segment->first));
      rest.remove_prefix(segment->second);
    } else {
      return std::nullopt;
    }
  }
  return path;
}

Status check_enum_sources(const Schema& schema) {
  const TypeLookup lookup = index_types(schema.Types);
  const std::unordered_set<const TypeEntry*> reaching = types_reaching_enum_sources(lookup);
  std::unordered_set<const TypeEntry*> remembered;
  EnumSourceCheck check{lookup, reaching, remembered, true, 0};
  for (const ExportedFunction& function : schema.Functions)
    for (const TypeEntry& parameter : function.Parameters)
      if (Status failed = check_from_root(check, parameter)) return failed;
  check.remember = false;
  for (const TypeEntry& type : schema.Types)
    if (Status failed = check_from_root(check, type)) return failed;
  return std::nullopt;
}
