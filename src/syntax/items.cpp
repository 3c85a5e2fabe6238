// Placeholder until item parsing lands.
#include "syntax/parser.h"

namespace syntax {
bool at_item_start(const Parser&) { return false; }
Item parse_item(Parser& p, std::vector<Attribute>) { p.fail("items not yet supported"); }
Visibility parse_visibility(Parser&) { return {}; }
}  // namespace syntax
