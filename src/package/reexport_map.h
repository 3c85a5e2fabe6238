#pragma once
// The names that the root file's public `use` items make visible, each mapped to the identifier
// it re-exports:
//   pub use a::b::C;        C -> C
//   pub use a::C as D;      D -> C
//   pub use a::{E, f::*};   E -> E (a glob records nothing)

#include <map>
#include <string>

#include "syntax/tree.h"

// Adds the re-exports of every public `use` item of `file`; a later record of an exported name
// replaces an earlier one.
void collect_reexports(const syntax::File& file, std::map<std::string, std::string, std::less<>>& out);
