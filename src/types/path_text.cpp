#include "types/path_text.h"

std::string path_text(const syntax::Path& path) {
  std::string out;
  for (const syntax::PathSegment& segment : path.segments) {
    if (!out.empty()) out += "::";
    out += segment.ident;
  }
  return out;
}

std::string_view last_path_segment(std::string_view path) {
  std::size_t cut = path.rfind("::");
  return cut == std::string_view::npos ? path : path.substr(cut + 2);
}
