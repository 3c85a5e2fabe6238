/*
 * Collects the fields of charted payloads that declare a ChartScale id into a caller-owned table
 * keyed by id. It rejects any field whose id disagrees with the first field recorded under it.
 * check_shared_scale_ids walks a payload and, for compositions, its children depth first.
 * share_mark_scales reads each row field that carries both ChartChannel and ChartScale.
 * share_scale builds a SharedScale for that field and either stores it or compares it with the
 * stored one, merging the domain properties as it goes.
 */
#include "chart/shared_scales.h"

#include <unordered_set>
#include <vector>

#include "chart/chart_field.h"
#include "chart/chart_roles.h"
#include "chart/validate_chart.h"
#include "model/record_names.h"

namespace {

bool conflicts(const SharedScale& shared, const SharedScale& field) {
  // The resolved entry is compared only between enumerations, where it tells two enumerations
  // apart.
  return shared.channel_class != field.channel_class || shared.type != field.type ||
         shared.formatted_text != field.formatted_text || shared.date_only != field.date_only ||
         shared.enumeration != field.enumeration || (shared.enumeration && shared.resolved != field.resolved) ||
         shared.scale_type != field.scale_type;
}

Status share_scale(const ChartField& field, std::string_view mark, SharedScaleTable& table) {
  const std::string* id = field.scale.find("id");
  if (id == nullptr) return std::nullopt;
  std::string_view role;
  // Takes the first scale-bearing role; prior validation leaves only one.
  for (std::string_view r : field.roles) {
    if (!chart_roles::is_scale_bearing(r)) continue;
    role = r;
    break;
  }
  // Validation lets no scale without its scale-bearing role through.
  if (role.empty()) return std::nullopt;

  SharedScale entry;
  entry.enumeration = field.type == "Enumeration";
  entry.resolved = field.resolved;
  entry.channel_class = chart_roles::channel_class(role);
  entry.type = field.type;
  entry.formatted_text = field.formatted_text;
  entry.date_only = field.date_only;
  std::string_view declared = scale_type(field);
  // Comparing effective types lets an undeclared Number field share an id with a field that
  // declares "linear", since both resolve to linear.
  entry.scale_type = declared.empty() ? default_scale_type(field.type, field.date_only, role, mark) : declared;
  // The first field's properties are stored whole; later fields merge only the five domain keys
  // below.
  entry.properties = field.scale;

  auto found = table.find(*id);
  if (found == table.end()) {
    table.emplace(*id, std::move(entry));
    return std::nullopt;
  }
  SharedScale& shared = found->second;
  // The first field stored under an id fixes its kind, and every later field is judged against it.
  if (conflicts(shared, entry))
    return make_error("Shared ChartScale id '" + *id + "' has incompatible channel or scalar types");
  // A key missing from the stored properties is filled in. A key already present must match
  // exactly as stored text, otherwise the id conflicts.
  for (std::string_view key : {"min", "max", "mid", "zero", "reverse"}) {
    const std::string* value = field.scale.find(key);
    if (value == nullptr) continue;
    const std::string* earlier = shared.properties.find(key);
    if (earlier == nullptr) {
      shared.properties.insert_or_assign(std::string(key), *value);
    } else if (*earlier != *value) {
      return make_error("Shared ChartScale id '" + *id + "' conflicts on '" + std::string(key) + "'");
    }
  }
  return std::nullopt;
}

Status share_mark_scales(const TypesByName& index, const TypeEntry& data, std::string_view mark,
                         SharedScaleTable& table) {
  // Only the first child is read as the row type; a payload with no children has nothing to share.
  if (data.Children.empty()) return std::nullopt;
  const TypeEntry& row = resolve_entry(index, data.Children.front());
  for (const TypeEntry& field : row.Children) {
    // Fields lacking either record are skipped, since only scaled channels can share.
    if (!carries_record(index, field, record::ChartChannel) || !carries_record(index, field, record::ChartScale)) continue;
    if (Status failed = share_scale(read_chart_field(index, field), mark, table)) return failed;
  }
  return std::nullopt;
}

}  // namespace

std::string_view default_scale_type(std::string_view type, bool date_only, std::string_view role,
                                    std::string_view mark) {
  // Value kind decides first and role second. For example, a String field in role x gets "band"
  // under mark bar and "point" under mark line, while in role color it gets "ordinal".
  if (date_only || type == "DateTime") return "time";
  if (type == "Number" || type == "TimeOnly") return "linear";
  if (role == "xOffset" || role == "yOffset" || role == "row" || role == "column") return "band";
  const bool positional = role == "x" || role == "y";
  if ((mark == "bar" || mark == "rect") && positional) return "band";
  if (positional) return "point";
  return "ordinal";
}

// Compositions are walked depth-first with an explicit stack, and each payload once: a composition
// may reach itself through its children, and sharing a chart's ids a second time changes nothing.
Status check_shared_scale_ids(const TypesByName& index, const TypeEntry& payload, SharedScaleTable& table) {
  std::vector<const TypeEntry*> pending = {&payload};
  std::unordered_set<const TypeEntry*> seen;
  while (!pending.empty()) {
    const TypeEntry& chart_entry = *pending.back();
    pending.pop_back();
    const Attribute* chart = carried_record(index, chart_entry, record::Chart);
    if (chart == nullptr) continue;
    const TypeEntry& data = resolve_entry(index, chart_entry);
    // The seen check uses the resolved entry, so two references to one payload share its ids only
    // once.
    if (!seen.insert(&data).second) continue;
    if (!is_composition(chart->Value)) {
      if (Status failed = share_mark_scales(index, data, chart->Value, table)) return failed;
      continue;
    }
    // Reversed onto the stack, so that the first child comes off first.
    for (auto child = data.Children.rbegin(); child != data.Children.rend(); ++child) pending.push_back(&*child);
  }
  return std::nullopt;
}
