/*
 * Lists every schema entry and checks where chart records stand. collect_chart_entries flattens
 * the type trees and then each function's parameter trees into one list of pointers into the
 * schema, refusing chart records on a function itself. check_chart_records_once counts each chart
 * record on each entry, and check_chart_placement, run once validation has filled the ChartRun,
 * tests each entry against the payloads and row fields the charts reached.
 */
#include "chart/chart_placement.h"

#include <array>
#include <string>
#include <string_view>

#include "model/record_names.h"
#include "model/walk_entries.h"

namespace {

constexpr std::array<std::string_view, 3> kChartRecords = {record::Chart, record::ChartChannel, record::ChartScale};

// Appends the entries of `roots` and their descendants in pre-order.
void append_trees(const std::vector<TypeEntry>& roots, std::vector<const TypeEntry*>& entries) {
  (void)walk_entries(roots, [&entries](const TypeEntry& entry) -> Status {
    entries.push_back(&entry);
    return std::nullopt;
  });
}

}  // namespace

Result<std::vector<const TypeEntry*>> collect_chart_entries(const Schema& schema) {
  std::vector<const TypeEntry*> entries;
  append_trees(schema.Types, entries);
  for (const ExportedFunction& function : schema.Functions) {
    for (const Attribute& attribute : function.Attributes) {
      // The first function carrying any chart record fails the whole collection before its
      // parameters and later functions are listed; the message names the record as the attribute
      // spells it.
      for (std::string_view name : kChartRecords)
        if (attribute.Name == name)
          return make_error(attribute.Name + " cannot be applied to function '" + function.NativeName + "'");
    }
    append_trees(function.Parameters, entries);
  }
  return entries;
}

Status check_chart_records_once(const std::vector<const TypeEntry*>& entries) {
  for (const TypeEntry* entry : entries) {
    for (std::string_view name : kChartRecords) {
      int count = 0;
      for (const Attribute& attribute : entry->Attributes)
        if (attribute.Name == name) ++count;
      // Two ChartScale attributes on one entry fail, while one Chart and one ChartChannel on the
      // same entry pass here.
      if (count > 1)
        return make_error(std::string(name) + " on '" + entry->NativeName + "' may only be specified once");
    }
  }
  return std::nullopt;
}

Status check_chart_placement(const std::vector<const TypeEntry*>& entries, const ChartRun& run) {
  for (const TypeEntry* entry : entries) {
    // A Chart is checked through its resolved entry, while channel and scale records are checked
    // against the entry as written, so they must sit on the very row child that validation
    // entered.
    if (has_attribute(entry->Attributes, record::Chart) && !run.charted.contains(&resolve_entry(run.index, *entry)))
      return make_error("Chart on '" + entry->NativeName + "' must be a Response or SubscriptionData payload");
    const bool metadata =
        has_attribute(entry->Attributes, record::ChartChannel) || has_attribute(entry->Attributes, record::ChartScale);
    if (metadata && !run.chart_fields.contains(entry))
      return make_error("Chart metadata on '" + entry->NativeName + "' must be a direct field of a chart row");
  }
  return std::nullopt;
}
