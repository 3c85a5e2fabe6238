// Not checked yet: passes.
#include "attributes/rules/unique.h"

Status check_unique(const std::vector<TypeEntry>&) { return std::nullopt; }
