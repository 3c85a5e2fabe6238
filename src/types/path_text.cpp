/*
 * Joins a parsed path's segment identifiers with "::" into a path text, and splits the last
 * segment off such a text.
 */
#include "types/path_text.h"

void append_path_text(std::string& out, const syntax::Path& path) {
  bool first = true;
  for (const syntax::PathSegment& segment : path.segments) {
    if (!first) out += "::";
    out += segment.ident;
    first = false;
  }
}

std::string path_text(const syntax::Path& path) {
  std::string out;
  append_path_text(out, path);
  return out;
}

std::string_view last_path_segment(std::string_view path) {
  // For "a::b::C", rfind cuts at 4, and the `+ 2` skips the separator, giving "C".
  std::size_t cut = path.rfind("::");
  return cut == std::string_view::npos ? path : path.substr(cut + 2);
}
