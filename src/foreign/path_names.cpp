/*
 * Path text helpers for the candidate search. Joining and finding a parent use the platform's
 * separator test, while splitting into components always cuts at both "/" and "\". is_inside
 * compares those components, and quoted_path decodes UTF-8 one character at a time to escape a
 * path for log lines.
 */
#include "foreign/path_names.h"

#include "base/utf8.h"
#include "platform/files.h"

namespace {

bool is_separator(char c) { return platform::is_path_separator(c); }

std::size_t last_separator(std::string_view path) {
  for (std::size_t i = path.size(); i > 0; --i)
    if (is_separator(path[i - 1])) return i - 1;
  return std::string_view::npos;
}

}  // namespace

std::string join_path(std::string_view base, std::string_view entry) {
  // An empty base returns here, before back() is called on it below.
  if (base.empty() || platform::is_absolute_path(entry)) return std::string(entry);
  std::string joined(base);
  // No separator is doubled: "src/" joined with "lib.rs" gives "src/lib.rs".
  if (!is_separator(joined.back())) joined.push_back(platform::preferred_separator());
  joined.append(entry);
  return joined;
}

std::optional<std::string> parent_path(std::string_view path) {
  while (path.size() > 1 && is_separator(path.back())) path.remove_suffix(1);
  if (path.empty() || (path.size() == 1 && is_separator(path.front()))) return std::nullopt;
  std::size_t cut = last_separator(path);
  if (cut == std::string_view::npos) return std::string();
  std::string_view parent = path.substr(0, cut);
  while (!parent.empty() && is_separator(parent.back())) parent.remove_suffix(1);
  if (parent.empty()) return std::string(path.substr(0, 1));  // the root
  return std::string(parent);
}

std::vector<std::string_view> path_components(std::string_view path) {
  std::vector<std::string_view> components;
  std::size_t start = 0;
  // The "<=" visits the piece after the last separator; "/a//b" gives the pieces "", "a", "", "b",
  // of which a and b are kept.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view piece = path.substr(start, end - start);
    if (!piece.empty() && piece != ".") components.push_back(piece);
    start = end + 1;
  }
  return components;
}

bool has_rs_extension(std::string_view file_name) {
  std::size_t dot = file_name.rfind('.');
  // A leading dot starts a hidden name, not an extension.
  return dot != std::string_view::npos && dot != 0 && file_name.substr(dot + 1) == "rs";
}

// Equal paths count as inside, and a root with no components holds every path.
bool is_inside(std::string_view path, std::string_view root) {
  std::vector<std::string_view> inner = path_components(path);
  std::vector<std::string_view> outer = path_components(root);
  if (outer.size() > inner.size()) return false;
  for (std::size_t i = 0; i < outer.size(); ++i)
    if (inner[i] != outer[i]) return false;
  return true;
}

std::string quoted_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(path.size() + 2);
  out.push_back('"');
  std::size_t pos = 0;
  while (pos < path.size()) {
    text::DecodedChar c = text::decode_char(path, pos);
    if (!c.valid) {
      for (std::uint32_t i = 0; i < c.length; ++i) {
        auto byte = static_cast<unsigned char>(path[pos + i]);
        out.append("\\x").push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xF]);
      }
    } else if (c.value == '"' || c.value == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c.value));
    } else if (c.value == '\n') {
      out.append("\\n");
    } else if (c.value == '\t') {
      out.append("\\t");
    } else if (c.value == '\r') {
      out.append("\\r");
    } else if (c.value == 0) {
      out.append("\\0");
    } else if (c.value < 0x20 || (c.value >= 0x7F && c.value < 0xA0)) {
      out.append("\\u{");
      if (c.value >= 0x10) out.push_back(kHex[c.value >> 4]);
      out.push_back(kHex[c.value & 0xF]);
      out.push_back('}');
    } else {
      // Any other valid character is copied as its own bytes.
      out.append(path.substr(pos, c.length));
    }
    pos += c.length;
  }
  out.push_back('"');
  return out;
}
