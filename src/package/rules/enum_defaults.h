#pragma once
// A "Default" that names an enumerator becomes that enumerator's value:
//   pub enum Mode { Off, Eco = 5, Full }   #[kestrion_default(Full)] mode: Mode   -> "Default" = "2"
//   #[kestrion_enum("a", "b")] #[kestrion_default(b)] level: u8                   -> "Default" = "1"
// "EnumValues" records are dropped from the top-level types and their fields afterwards.

#include <string>
#include <utility>
#include <vector>

#include "model/schema.h"

void translate_enum_defaults(Schema& schema);

// An enumerator as a default names it: its name and its "Fixed" value, or empty without one.
using Enumerators = std::vector<std::pair<std::string, std::string>>;

// The trimmed value's enumerator: its fixed value, else its zero-based position in decimal; a value
// that names no enumerator is returned as it is.
std::string translate_enum_default(const std::string& value, const Enumerators& enumerators);
