#pragma once
// "Unique" fields: simple values with a level of at least 1.

#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// The fields (direct children) of each top-level type that carry "Unique".
Status check_unique(const std::vector<TypeEntry>& types);
