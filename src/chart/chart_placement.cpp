#include "chart/chart_placement.h"

#include <array>
#include <string>
#include <string_view>

#include "model/record_names.h"

namespace {

constexpr std::array<std::string_view, 3> kChartRecords = {record::Chart, record::ChartChannel, record::ChartScale};

// Appends `root` and its descendants in pre-order. Inline trees nest as deep as the App's types, so
// the entries wait on an explicit stack.
void append_tree(const TypeEntry& root, std::vector<const TypeEntry*>& entries) {
  std::vector<const TypeEntry*> pending = {&root};
  while (!pending.empty()) {
    const TypeEntry* entry = pending.back();
    pending.pop_back();
    entries.push_back(entry);
    for (auto child = entry->Children.rbegin(); child != entry->Children.rend(); ++child) pending.push_back(&*child);
  }
}

}  // namespace

Result<std::vector<const TypeEntry*>> collect_chart_entries(const Schema& schema) {
  std::vector<const TypeEntry*> entries;
  for (const TypeEntry& type : schema.Types) append_tree(type, entries);
  for (const ExportedFunction& function : schema.Functions) {
    for (const Attribute& attribute : function.Attributes) {
      for (std::string_view name : kChartRecords)
        if (attribute.Name == name)
          return make_error(attribute.Name + " cannot be applied to function '" + function.NativeName + "'");
    }
    for (const TypeEntry& parameter : function.Parameters) append_tree(parameter, entries);
  }
  return entries;
}

Status check_chart_records_once(const std::vector<const TypeEntry*>& entries) {
  for (const TypeEntry* entry : entries) {
    for (std::string_view name : kChartRecords) {
      int count = 0;
      for (const Attribute& attribute : entry->Attributes)
        if (attribute.Name == name) ++count;
      if (count > 1)
        return make_error(std::string(name) + " on '" + entry->NativeName + "' may only be specified once");
    }
  }
  return std::nullopt;
}

Status check_chart_placement(const std::vector<const TypeEntry*>& entries, const ChartRun& run) {
  for (const TypeEntry* entry : entries) {
    if (has_attribute(entry->Attributes, record::Chart) && !run.charted.contains(&resolve_entry(run.index, *entry)))
      return make_error("Chart on '" + entry->NativeName + "' must be a Response or SubscriptionData payload");
    const bool metadata =
        has_attribute(entry->Attributes, record::ChartChannel) || has_attribute(entry->Attributes, record::ChartScale);
    if (metadata && !run.chart_fields.contains(entry))
      return make_error("Chart metadata on '" + entry->NativeName + "' must be a direct field of a chart row");
  }
  return std::nullopt;
}
