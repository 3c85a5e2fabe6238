#pragma once
// "DateOnly" marks an integer number that holds a yyyyMMdd calendar date.

#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// Checks each node of `nodes` and its children; `types` are the top-level types.
Status check_date_only(const std::vector<TypeEntry>& types, const std::vector<TypeEntry>& nodes);
