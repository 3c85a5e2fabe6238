#pragma once
// A "Default" that names an enumerator becomes that enumerator's value; "EnumValues" records are
// dropped from the top-level types and their fields afterwards.

#include "model/schema.h"

void translate_enum_defaults(Schema& schema);
