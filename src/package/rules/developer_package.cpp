#include "package/rules/developer_package.h"

namespace {

bool is_identifier_part(std::string_view part) {
  if (part.empty() || part.front() == '_' || part.back() == '_' || part.find("__") != std::string_view::npos)
    return false;
  for (char c : part)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

bool is_developer_package_identifier(std::string_view text) {
  std::size_t dash = text.find('-');
  if (dash == std::string_view::npos || text.find('-', dash + 1) != std::string_view::npos) return false;
  return is_identifier_part(text.substr(0, dash)) && is_identifier_part(text.substr(dash + 1));
}
