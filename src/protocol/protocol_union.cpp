// Protocol unions are not analysed yet: both steps pass, so that type exploration already calls
// them at their place and the protocol rules slot in without moving anything.
#include "protocol/protocol_union.h"

Status mark_protocol_union(WalkContext&, const syntax::ParsedFile&, std::string_view) { return std::nullopt; }

Status check_union_variants(std::string_view, const std::vector<TypeEntry>&) { return std::nullopt; }
