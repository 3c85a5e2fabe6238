// Placeholder until pattern parsing lands.
#include "syntax/parser.h"

namespace syntax {
Pattern parse_pattern(Parser& p) { p.fail("patterns not yet supported"); }
Pattern parse_pattern_no_alt(Parser& p) { p.fail("patterns not yet supported"); }
}  // namespace syntax
