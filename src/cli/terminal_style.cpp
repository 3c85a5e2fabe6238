#include "cli/terminal_style.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

bool set_and_not(const char* value, std::string_view off) { return value != nullptr && std::string_view(value) != off; }

}  // namespace

bool styling_allowed(bool is_terminal, const char* no_color, const char* clicolor_force, const char* clicolor,
                     const char* term, const char* ci) {
  // NO_COLOR counts only with a value; CLICOLOR_FORCE and CLICOLOR count unless they are "0".
  if (no_color != nullptr && *no_color != '\0') return false;
  if (set_and_not(clicolor_force, "0")) return true;
  if (clicolor != nullptr && std::string_view(clicolor) == "0") return false;
  if (!is_terminal) return false;
  const bool term_supports_colour = set_and_not(term, "dumb");
  return term_supports_colour || clicolor != nullptr || ci != nullptr;
}

bool stream_allows_styling(int fd) {
  return styling_allowed(isatty(fd) == 1, std::getenv("NO_COLOR"), std::getenv("CLICOLOR_FORCE"),
                         std::getenv("CLICOLOR"), std::getenv("TERM"), std::getenv("CI"));
}
