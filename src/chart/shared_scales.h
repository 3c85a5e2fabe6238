#pragma once
// Scales shared between fields through the ChartScale property `id`: within one charted payload,
// compositions included, every field of an id feeds the same kind of channel with the same kind of
// values on the same scale type, and no two fields give one property different values.

#include <map>
#include <string>
#include <string_view>

#include "base/generation_error.h"
#include "model/resolve_entry.h"
#include "model/type_entry.h"

// What the first field of an id fixed for the fields after it.
struct SharedScale {
  bool enumeration = false;
  const TypeEntry* resolved = nullptr;  // tells two enumerations apart
  std::string_view channel_class;
  std::string_view type;
  bool formatted_text = false;
  bool date_only = false;
  std::string scale_type;       // the effective type: declared, else the default for the field
  OrderedStrings properties;    // min, max, mid, zero and reverse, merged over the fields
};

using SharedScaleTable = std::map<std::string, SharedScale, std::less<>>;

// Checks the ids of the chart that `payload` carries (none: passes) against and into `table`.
// Runs after the chart was validated, so every field with a scale has one scale-bearing role.
Status check_shared_scale_ids(const TypesByName& index, const TypeEntry& payload, SharedScaleTable& table);

// The scale type a field gets without a declared one, from its values, its role and the mark.
std::string_view default_scale_type(std::string_view type, bool date_only, std::string_view role,
                                    std::string_view mark);
