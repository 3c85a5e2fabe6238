// Not checked yet: passes.
#include "package/rules/foreign_type_schema.h"

Status check_foreign_type_schemas(Schema&, const std::optional<std::string>&) { return std::nullopt; }
