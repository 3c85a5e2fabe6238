/*
 * Checks the DateOnly record on every node. `check_date_only` returns early when no node and no
 * top-level type carries it. Otherwise it indexes the types by name and judges each node with
 * `check_node`. A node's own DateOnly must appear once with value "true". Its resolved host must
 * be Number with an integer NumberType, it must carry no TimeInterval or EnumSource, and any
 * Default or Fixed must pass `is_calendar_date`.
 */
#include "attributes/rules/date_only.h"

#include <array>
#include <string>

#include "model/record_names.h"
#include "model/resolve_entry.h"
#include "model/walk_entries.h"

namespace {

// A NumberType outside this list, such as "f64", makes DateOnly fail.
constexpr std::array<std::string_view, 10> kIntegerNumberTypes = {"u8",  "i8",  "u16", "i16",  "u32",
                                                                  "i32", "u64", "i64", "u128", "i128"};

bool is_integer_number_type(std::string_view type) {
  for (std::string_view candidate : kIntegerNumberTypes)
    if (type == candidate) return true;
  return false;
}

// Expects ASCII digits only, which `is_calendar_date` checks first; four digits give at most 9999,
// so no overflow.
int digits(std::string_view text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

std::string quoted(const TypeEntry& node) { return "'" + node.NativeName + "'"; }

Status check_node(const TypesByName& types, const TypeEntry& node) {
  std::size_t own = 0;
  // A second DateOnly fails even when both are "true", and a single "1" fails too. This is checked
  // before any carried record.
  for (const Attribute& attribute : node.Attributes)
    if (attribute.Name == record::DateOnly && (++own > 1 || attribute.Value != "true"))
      return make_error("DateOnly on " + quoted(node) + " must be the marker value true");
  if (carried_record(types, node, record::DateOnly) == nullptr) return std::nullopt;

  const TypeEntry& host = resolve_entry(types, node);
  const Attribute* number_type = carried_record(types, node, record::NumberType);
  // All three conditions share one message: a non-Number host, an absent NumberType and a
  // non-integer one alike.
  if (host.Type != "Number" || number_type == nullptr || !is_integer_number_type(number_type->Value))
    return make_error("DateOnly on " + quoted(node) + " requires an integer Number host type");

  // TimeInterval is tested before EnumSource, so it is the one named when both are carried.
  for (std::string_view refused : {record::TimeInterval, record::EnumSource})
    if (carried_record(types, node, refused) != nullptr)
      return make_error("DateOnly on " + quoted(node) + " cannot be combined with " + std::string(refused));

  for (std::string_view dated : {record::Default, record::Fixed}) {
    const Attribute* value = carried_record(types, node, dated);
    if (value != nullptr && !is_calendar_date(value->Value))
      return make_error(std::string(dated) + " value '" + value->Value + "' on DateOnly " + quoted(node) +
                        " must be a valid yyyyMMdd calendar date");
  }
  return std::nullopt;
}

bool top_level_record_appears(const std::vector<TypeEntry>& types, std::string_view name) {
  for (const TypeEntry& type : types)
    if (find_attribute(type.Attributes, name) != nullptr) return true;
  return false;
}

}  // namespace

bool is_calendar_date(std::string_view value) {
  if (value.size() != 8) return false;
  for (char c : value)
    if (c < '0' || c > '9') return false;
  const int year = digits(value.substr(0, 4));
  const int month = digits(value.substr(4, 2));
  const int day = digits(value.substr(6, 2));
  if (month < 1 || month > 12) return false;
  // Gregorian rule: 2000 is a leap year, 1900 is not (divisible by 100 but not by 400), so
  // February of 1900 has 28 days.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Months are already within 1 to 12, so `month - 1` always indexes inside `kDays`.
  const int length = month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
  return day >= 1 && day <= length;
}

Status check_date_only(const std::vector<TypeEntry>& types, const std::vector<TypeEntry>& nodes) {
  // A node is judged only when it or the top-level type it leads to carries the record.
  if (!record_appears(nodes, record::DateOnly) && !top_level_record_appears(types, record::DateOnly))
    return std::nullopt;
  // The name index is built only after the early return, once per call.
  const TypesByName by_name = index_types(types);
  return walk_entries(nodes, [&by_name](const TypeEntry& node) { return check_node(by_name, node); });
}
