#pragma once
// One chart and, for a composition, the charts it groups: the payload's shape, every row field's
// channel and scale rules, then the mark rules of the whole chart.

#include <unordered_set>

#include "base/generation_error.h"
#include "model/resolve_entry.h"
#include "model/type_entry.h"

// What the chart checks of one run have met so far; entries point into the schema.
struct ChartRun {
  TypesByName index;
  // Resolved payloads already validated (or being validated): each is checked once, however many
  // variants, protocols or compositions reach it.
  std::unordered_set<const TypeEntry*> charted;
  // The row fields of validated charts, each as written and resolved: where channel and scale
  // records may stand.
  std::unordered_set<const TypeEntry*> chart_fields;
};

// Validates the chart that `payload` carries ("Chart" on it or on the type it resolves to).
Status validate_chart(ChartRun& run, const TypeEntry& payload);

bool is_composition(std::string_view chart);
