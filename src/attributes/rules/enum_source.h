#pragma once
// "EnumSource" names, by a path, the list whose elements an unsigned number selects.

#include "base/generation_error.h"
#include "model/schema.h"

// Checks from each parameter of each function, then from each top-level type.
Status check_enum_sources(const Schema& schema);
