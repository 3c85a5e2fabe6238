/*
 * Decides styling from the stream and five environment variables. NO_COLOR with a value disables
 * it, CLICOLOR_FORCE enables it, and CLICOLOR=0 disables it. Otherwise only a terminal stream is
 * styled, and only when TERM is set to something other than dumb, or when CLICOLOR or CI is set.
 */
#include "cli/terminal_style.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "platform/streams.h"

namespace {

// True when the variable is set and differs from `off`; an empty value counts as set.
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
  // Example: on a terminal with TERM=dumb, styling still holds when CI is set, even to an empty
  // value.
  return term_supports_colour || clicolor != nullptr || ci != nullptr;
}

bool stream_allows_styling(int fd) {
  const auto variable = [](const char* name) { return platform::environment_variable(name); };
  const auto no_color = variable("NO_COLOR"), clicolor_force = variable("CLICOLOR_FORCE"),
             clicolor = variable("CLICOLOR"), term = variable("TERM"), ci = variable("CI");
  // Unset variables become null to match the getenv semantics of `styling_allowed`; the optionals
  // live until the call returns.
  const auto c_str = [](const std::optional<std::string>& value) { return value ? value->c_str() : nullptr; };
  return styling_allowed(platform::is_terminal(fd), c_str(no_color), c_str(clicolor_force), c_str(clicolor),
                         c_str(term), c_str(ci));
}
