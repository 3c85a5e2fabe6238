// Not checked yet: passes.
#include "package/rules/types_only.h"

Status check_types_only(const Schema&) { return std::nullopt; }
