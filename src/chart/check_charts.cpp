#include "chart/check_charts.h"

#include <unordered_set>
#include <vector>

#include "chart/chart_placement.h"
#include "chart/shared_scales.h"
#include "chart/validate_chart.h"
#include "model/record_names.h"

namespace {

bool is_payload(const TypesByName& index, const TypeEntry& variant) {
  return carries_record(index, variant, record::Response) || carries_record(index, variant, record::SubscriptionData);
}

// Validates the charts on the payload variants of one protocol union and of the unions nested in
// it through variants without a payload role. Each union is entered once; nested unions wait on an
// explicit stack in the order recursion would take them.
Status check_protocol_charts(ChartRun& run, const TypeEntry& protocol) {
  struct OpenUnion {
    const TypeEntry* entry;
    std::size_t next = 0;
  };
  std::unordered_set<const TypeEntry*> visited;
  std::vector<OpenUnion> open;
  auto enter = [&](const TypeEntry& entry) {
    const TypeEntry& resolved = resolve_entry(run.index, entry);
    if (visited.insert(&resolved).second) open.push_back(OpenUnion{&resolved});
  };
  enter(protocol);
  while (!open.empty()) {
    OpenUnion& top = open.back();
    if (top.next == top.entry->Children.size()) {
      open.pop_back();
      continue;
    }
    const TypeEntry& variant = top.entry->Children[top.next++];
    if (is_payload(run.index, variant)) {
      if (!carries_record(run.index, variant, record::Chart)) continue;
      if (Status failed = validate_chart(run, variant)) return failed;
      SharedScaleTable ids;
      if (Status failed = check_shared_scale_ids(run.index, variant, ids)) return failed;
      continue;
    }
    if (resolve_entry(run.index, variant).Type == "Union") enter(variant);
  }
  return std::nullopt;
}

}  // namespace

Status check_charts(const Schema& schema) {
  Result<std::vector<const TypeEntry*>> entries = collect_chart_entries(schema);
  if (!entries) return std::move(entries).error();
  if (Status failed = check_chart_records_once(*entries)) return failed;
  ChartRun run{index_types(schema.Types), {}, {}};
  for (const TypeEntry* entry : *entries) {
    if (!has_attribute(entry->Attributes, record::KestrionProtocol)) continue;
    if (Status failed = check_protocol_charts(run, *entry)) return failed;
  }
  return check_chart_placement(*entries, run);
}
