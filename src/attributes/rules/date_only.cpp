// Not checked yet: passes.
#include "attributes/rules/date_only.h"

Status check_date_only(const std::vector<TypeEntry>&, const std::vector<TypeEntry>&) { return std::nullopt; }
