// Placeholder until statement parsing lands: a block is stepped over as a token tree.
#include "syntax/parser.h"

namespace syntax {
void parse_block(Parser& p) {
  if (!p.at_open('{')) p.fail_expected("`{`");
  p.pos = p.toks[p.pos].partner + 1;
}
void parse_block_contents(Parser& p) { p.pos = p.end; }
}  // namespace syntax
