// Placeholder until type parsing lands.
#include "syntax/parser.h"

namespace syntax {
Type parse_type(Parser& p) { p.fail("types not yet supported"); }
Type parse_type_no_bounds(Parser& p) { p.fail("types not yet supported"); }
void parse_generics(Parser&, Generics&) {}
void parse_where_clause(Parser&, Generics&) {}
void parse_bounds(Parser& p) { p.fail("bounds not yet supported"); }
}  // namespace syntax
