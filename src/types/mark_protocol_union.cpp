// Protocol unions are not marked yet: the step passes, so that type exploration already calls it at
// its place and the marking slots in without moving anything.
#include "types/mark_protocol_union.h"

Status mark_protocol_union(WalkContext&, const syntax::ParsedFile&, std::string_view) { return std::nullopt; }
