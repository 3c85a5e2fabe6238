#pragma once
// Protocol unions: the variants of every data-carrying enum must name follow-up messages and
// cacheable requests consistently.

#include <string_view>
#include <vector>

#include "base/generation_error.h"
#include "model/type_entry.h"

// The rules between the variants of the union `union_name`: cacheable messages are requests, and
// every follow-up message a variant names is a variant of the right role.
Status check_union_variants(std::string_view union_name, const std::vector<TypeEntry>& variants);
