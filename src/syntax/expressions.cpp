// Placeholder until expression parsing lands.
#include "syntax/parser.h"

namespace syntax {
Expr parse_expr(Parser& p) { p.fail("expressions not yet supported"); }
Expr parse_expr_no_struct(Parser& p) { p.fail("expressions not yet supported"); }
}  // namespace syntax
