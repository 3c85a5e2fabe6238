#include "protocol/protocol_inputs.h"

#include <cstddef>
#include <vector>

#include "model/record_names.h"

namespace {

// A union whose variants are being examined, and the next variant to look at. The traversal keeps
// its own stack: nested protocols may chain through any number of top-level types.
struct Frame {
  const TypeEntry* union_entry;
  std::size_t next_variant;
};

struct Traversal {
  ProtocolInputSearch& search;
  std::vector<Frame> stack;

  void enter(const TypeEntry& entry) {
    const TypeEntry& resolved = resolve_entry(search.types, entry);
    if (search.traversed.insert(&resolved).second) stack.push_back(Frame{&resolved, 0});
  }

  // A variant without a role whose payload is a union, or a wrapper whose one member is a union.
  void enter_nested(const TypeEntry& variant) {
    const TypeEntry& payload = resolve_entry(search.types, variant);
    if (payload.Type == "Union") {
      enter(variant);
    } else if (payload.Children.size() == 1 && resolve_entry(search.types, payload.Children.front()).Type == "Union") {
      enter(payload.Children.front());
    }
  }

  bool carries(const TypeEntry& variant, std::string_view name) const {
    return carries_record(search.types, variant, name);
  }
};

}  // namespace

ProtocolInputSearch start_protocol_input_search(const Schema& schema) {
  return ProtocolInputSearch{index_types(schema.Types), {}};
}

Status visit_protocol_inputs(ProtocolInputSearch& search, const TypeEntry& entry,
                             const std::function<Status(const TypeEntry&)>& visit) {
  Traversal traversal{search, {}};
  traversal.enter(entry);
  while (!traversal.stack.empty()) {
    Frame& frame = traversal.stack.back();
    if (frame.next_variant == frame.union_entry->Children.size()) {
      traversal.stack.pop_back();
      continue;
    }
    const TypeEntry& variant = frame.union_entry->Children[frame.next_variant++];
    const bool request =
        traversal.carries(variant, record::Request) || traversal.carries(variant, record::SubscriptionRequest);
    if (request) {
      if (Status failed = visit(variant)) return failed;
    } else if (!traversal.carries(variant, record::Response) && !traversal.carries(variant, record::SubscriptionData)) {
      traversal.enter_nested(variant);
    }
  }
  return std::nullopt;
}

Status visit_protocol_inputs(const Schema& schema, const TypeEntry& entry,
                             const std::function<Status(const TypeEntry&)>& visit) {
  ProtocolInputSearch search = start_protocol_input_search(schema);
  return visit_protocol_inputs(search, entry, visit);
}
