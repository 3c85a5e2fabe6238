// Placeholder until path parsing lands.
#include "syntax/parser.h"

namespace syntax {
Path parse_path(Parser& p, PathStyle) { p.fail("paths not yet supported"); }
SimplePath parse_simple_path(Parser& p) { p.fail("paths not yet supported"); }
}  // namespace syntax
