// Placeholder until attribute parsing lands.
#include "syntax/parser.h"

namespace syntax {
void parse_outer_attrs(Parser& p, std::vector<Attribute>&) { (void)p; }
void parse_inner_attrs(Parser& p, std::vector<Attribute>&) { (void)p; }
}  // namespace syntax
