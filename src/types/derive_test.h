#pragma once
// Whether a struct or enum derives the Kestrion decoder:
//   #[derive(Debug, KestrionAvroDecode)]  or  #[derive(kestrion::KestrionAvroDecode)]

#include <vector>

#include "syntax/token.h"
#include "syntax/tree.h"

// Looks at every `derive` attribute whose argument list parses as comma-separated paths; a path
// written with a leading "::" does not count.
bool derives_avro_decode(const syntax::TokenBuffer& buffer, const syntax::List<syntax::Attribute>& attrs);
