#pragma once
// "ForeignTypeSchema" declarations: one per published top-level type, naming one official type of
// another App, and never on a nested entry.

#include <optional>
#include <string>

#include "base/generation_error.h"
#include "model/schema.h"

// Checks each top-level type's declaration, then the entries below the types and the functions'
// parameters, emptying every ForeignSchema on the way.
Status check_foreign_type_schemas(Schema& schema, const std::optional<std::string>& app_identity);
