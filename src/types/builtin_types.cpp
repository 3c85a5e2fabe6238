/*
 * Builds the lookup table from Rust type-name text to a builtin TypeEntry. Each row gives an ID, a
 * kind and one or more spellings, and every spelling of a row is stored with its own copy of that
 * row's entry. The `kestrion::` rows reuse the IDs and kinds of the unprefixed rows, so both
 * spellings resolve alike. Once all rows are in, each stored entry's NativeType is set to the key
 * it sits under.
 */
#include "types/builtin_types.h"
#include "model/record_names.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// One table row; every string in keys is stored as a separate key that maps to this row's entry.
struct Row {
  std::int32_t id;
  std::string_view kind;
  std::initializer_list<std::string_view> keys;
  bool single_character = false;  // a String that holds exactly one character (`char`)
};

}  // namespace

BuiltinTypeTable build_builtin_type_table() {
  // Unprefixed spellings first, then the `kestrion::` ones.
  static const Row rows[] = {
      {1, "Number", {"u8"}},
      {2, "Number", {"u16"}},
      {3, "Number", {"u32"}},
      {4, "Number", {"u64"}},
      {5, "Number", {"i8"}},
      {6, "Number", {"i16"}},
      {7, "Number", {"i32"}},
      {8, "Number", {"i64"}},
      {9, "Number", {"f32"}},
      {10, "Number", {"f64"}},
      {11, "Boolean", {"bool"}},
      {12, "String", {"char"}, true},
      {13, "String", {"String", "std::string::String", "alloc::string::String", "string::String"}},
      {14, "Device", {"KestrionDevice"}},
      {15, "VirtualDevice", {"KestrionVirtualDevice"}},
      {16, "User", {"KestrionUser"}},
      {17, "Action", {"KestrionAction"}},
      {18, "Endpoint", {"KestrionEndpoint"}},
      {19, "LanDevice", {"KestrionLanDevice"}},
      {20, "DateTime", {"KestrionDateTime"}},
      {21, "TimeOnly", {"KestrionTimeOnly"}},
      {22, "Bytes", {"Bytes"}},
      {14, "Device", {"kestrion::KestrionDevice"}},
      {15, "VirtualDevice", {"kestrion::KestrionVirtualDevice"}},
      {16, "User", {"kestrion::KestrionUser"}},
      {17, "Action", {"kestrion::KestrionAction"}},
      {18, "Endpoint", {"kestrion::KestrionEndpoint"}},
      {19, "LanDevice", {"kestrion::KestrionLanDevice"}},
      {20, "DateTime", {"kestrion::KestrionDateTime"}},
      {21, "TimeOnly", {"kestrion::KestrionTimeOnly"}},
      {22, "Bytes", {"kestrion::Bytes"}},
  };
  BuiltinTypeTable table;
  for (const Row& row : rows) {
    AttributeList attributes;
    // `char` is a String limited to exactly one character by an absolute minimum and maximum
    // length of 1; no other row sets this flag.
    if (row.single_character) {
      add_attribute(attributes, record::MinLengthAbs, "1");
      add_attribute(attributes, record::MaxLengthAbs, "1");
    }
    // The entry is built once per row and copied into the map for each key. A key listed twice
    // would keep its last row, but no key repeats here.
    TypeEntry entry = make_builtin_entry(row.id, row.kind, {}, std::move(attributes));
    for (std::string_view key : row.keys) table.entries.insert_or_assign(std::string(key), entry);
  }
  // Each key holds its own copy, so this gives "String" and "std::string::String" the same ID 13
  // but different NativeType text.
  for (auto& [key, entry] : table.entries) entry.NativeType = key;
  return table;
}
