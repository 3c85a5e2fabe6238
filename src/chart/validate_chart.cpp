#include "chart/validate_chart.h"

#include <string>
#include <vector>

#include "attributes/chart_vocabulary.h"
#include "chart/chart_channels.h"
#include "chart/chart_field.h"
#include "chart/chart_marks.h"
#include "chart/chart_scales.h"
#include "model/record_names.h"

namespace {

Status validate_mark_chart(ChartRun& run, const TypeEntry& payload, const TypeEntry& data, std::string_view mark) {
  const TypeEntry* row = nullptr;
  if (data.Type == "List" && data.Children.size() == 1) row = &resolve_entry(run.index, data.Children.front());
  if (row == nullptr || row->Type != "Table")
    return make_error("Chart '" + payload.NativeName + "' with mark '" + std::string(mark) +
                      "' must have shape List<Table>");

  ChannelMap channels;
  for (const TypeEntry& field : row->Children) {
    if (!carries_record(run.index, field, record::ChartChannel)) {
      if (carries_record(run.index, field, record::ChartScale))
        return make_error("ChartScale on '" + field.NativeName + "' requires ChartChannel");
      continue;
    }
    run.chart_fields.insert(&field);
    run.chart_fields.insert(&resolve_entry(run.index, field));
    const ChartField chart_field = read_chart_field(run.index, field);
    if (Status failed = check_chart_channels(chart_field, channels)) return failed;
    if (Status failed = check_chart_scale(chart_field)) return failed;
  }
  return check_chart_marks(mark, channels);
}

// A composition whose children are being validated, and the next child to look at.
struct OpenComposition {
  const TypeEntry* data;
  std::size_t next = 0;
};

// Validates `payload` unless it was met before; a composition is opened onto `open` after its own
// checks, so that its children follow one by one.
Status enter_chart(ChartRun& run, const TypeEntry& payload, std::vector<OpenComposition>& open) {
  const TypeEntry& data = resolve_entry(run.index, payload);
  if (!run.charted.insert(&data).second) return std::nullopt;
  const std::string_view chart = carried_record(run.index, payload, record::Chart)->Value;
  if (!is_composition(chart)) return validate_mark_chart(run, payload, data, chart);
  if (data.Type != "Table") return make_error("Chart composition '" + payload.NativeName + "' must be a Table");
  if (data.Children.empty())
    return make_error("Chart composition '" + payload.NativeName + "' must contain chart children");
  open.push_back(OpenComposition{&data});
  return std::nullopt;
}

}  // namespace

bool is_composition(std::string_view chart) {
  return chart_vocabulary::contains(chart_vocabulary::kCompositions, chart);
}

// Compositions nest as deep as the App's types do, so the children wait on an explicit stack, in
// the depth-first order that recursion would take.
Status validate_chart(ChartRun& run, const TypeEntry& payload) {
  std::vector<OpenComposition> open;
  if (Status failed = enter_chart(run, payload, open)) return failed;
  while (!open.empty()) {
    OpenComposition& top = open.back();
    if (top.next == top.data->Children.size()) {
      open.pop_back();
      continue;
    }
    const TypeEntry& child = top.data->Children[top.next++];
    if (!carries_record(run.index, child, record::Chart))
      return make_error("Chart composition child '" + child.NativeName + "' must independently carry Chart");
    if (Status failed = enter_chart(run, child, open)) return failed;
  }
  return std::nullopt;
}
