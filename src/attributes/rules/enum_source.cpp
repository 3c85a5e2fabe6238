// Not checked yet: passes.
#include "attributes/rules/enum_source.h"

Status check_enum_sources(const Schema&) { return std::nullopt; }
