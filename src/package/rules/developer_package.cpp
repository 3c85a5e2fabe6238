/*
 * Splits a developer-package identifier at its first dash, refuses a second dash, and checks both
 * parts' characters and underscores.
 */
#include "package/rules/developer_package.h"

namespace {

bool is_identifier_part(std::string_view part) {
  if (part.empty() || part.front() == '_' || part.back() == '_') return false;
  if (part.find("__") != std::string_view::npos) return false;
  for (char c : part)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

bool is_developer_package_identifier(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  const std::string_view developer = text.substr(0, dash);
  const std::string_view package = text.substr(dash + 1);
  // "acme-weather" passes; "acme-" fails on the empty part and "a-b-c" on the second dash.
  return package.find('-') == std::string_view::npos && is_identifier_part(developer) && is_identifier_part(package);
}
