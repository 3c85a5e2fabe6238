// Not checked yet: passes.
#include "package/rules/exported_names.h"

Status check_exported_names(const WalkContext&, const syntax::ParsedFile&) { return std::nullopt; }
