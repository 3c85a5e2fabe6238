// Not checked yet: passes.
#include "package/rules/external_schema_types.h"

Status check_external_schema_types(const WalkContext&) { return std::nullopt; }
