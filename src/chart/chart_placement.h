#pragma once
// Where "Chart", "ChartChannel" and "ChartScale" may stand: once each on an entry, never on a
// function, a chart only on a validated payload and channels and scales only on its row fields.

#include <vector>

#include "base/generation_error.h"
#include "chart/validate_chart.h"
#include "model/schema.h"

// Every entry of the schema, type by type and then function by function (parameters), each tree
// in pre-order. A function's own chart records fail before its parameters are listed.
Result<std::vector<const TypeEntry*>> collect_chart_entries(const Schema& schema);

// Each chart record at most once among an entry's own attributes.
Status check_chart_records_once(const std::vector<const TypeEntry*>& entries);

// After validation: every chart record stands on what the charts of `run` reached.
Status check_chart_placement(const std::vector<const TypeEntry*>& entries, const ChartRun& run);
