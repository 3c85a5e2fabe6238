#pragma once
// "EnumSource" names, by a path (enum_source_path.h), the list whose elements an unsigned number
// selects. The check walks each tree from a root, following named-type references, and judges each
// record on the chain of nodes that leads to it.

#include <cstddef>

#include "base/generation_error.h"
#include "model/schema.h"

// Checks from each parameter of each function, then from each top-level type; a node whose check
// passed from a parameter is not checked again from a top-level type.
Status check_enum_sources(const Schema& schema);

// The most nodes one check visits. A definition is entered once for each different context its
// records can see; only paths with very long runs of carets through types that branch at every
// level come near this.
inline constexpr std::size_t kMaxEnumSourceVisits = std::size_t{1} << 22;
