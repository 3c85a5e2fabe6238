#pragma once
// The two texts that stand for a written type:
//   path text: the segments' identifiers joined with "::", without generic arguments and without
//              a leading "::": `::std::vec::Vec<u8>` -> "std::vec::Vec";
//   type text: the whole type rendered by `syntax::type_text`: `Vec<u8>` -> "Vec < u8 >".

#include <string>
#include <string_view>

#include "syntax/tree.h"

std::string path_text(const syntax::Path& path);
// Appends the path text to `out`.
void append_path_text(std::string& out, const syntax::Path& path);

// The text after the last "::" of a path text, or the whole text when it has none.
std::string_view last_path_segment(std::string_view path);
