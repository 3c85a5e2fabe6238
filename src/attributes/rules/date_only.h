#pragma once
// "DateOnly" marks an integer number that holds a yyyyMMdd calendar date.

#include <string_view>
#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// Checks each node of `nodes`, then its own children depth first, before the next node; references
// are not followed for that descent. `types` are the top-level types.
Status check_date_only(const std::vector<TypeEntry>& types, const std::vector<TypeEntry>& nodes);

// Exactly eight ASCII digits yyyyMMdd naming a day of the proleptic Gregorian calendar, year 0000
// included (a leap year).
bool is_calendar_date(std::string_view value);
