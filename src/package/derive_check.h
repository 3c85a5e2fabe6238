#pragma once
// Whether an item derives one of the recognised Kestrion names, which exports it even without a
// Kestrion attribute:
//   #[derive(Clone, KestrionExport)]   #[derive(kestrion::KestrionAvroDecode)]

#include <string>
#include <vector>

#include "syntax/token.h"
#include "syntax/tree.h"

// Looks at the top-level tokens of each `derive(...)` list: an identifier equal to one of `names`
// passes, so a path passes through its last identifier. Nested groups are not looked into.
bool derives_recognised_name(const syntax::TokenBuffer& buffer, const syntax::List<syntax::Attribute>& attrs,
                             const std::vector<std::string>& names);
