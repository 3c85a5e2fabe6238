// The variant rules of protocol unions are not analysed yet: the step passes, so that type
// exploration already calls it at its place and the rules slot in without moving anything.
#include "protocol/protocol_union.h"

Status check_union_variants(std::string_view, const std::vector<TypeEntry>&) { return std::nullopt; }
