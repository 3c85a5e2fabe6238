// kestrion_chart_channel(y, x, y): the channel roles a field feeds, stored once each in the
// canonical role order ("x,y").

#include <array>

#include "attributes/chart_arguments.h"
#include "attributes/chart_vocabulary.h"

Result<std::string> convert_chart_channel(const std::vector<MacroArgument>& args) {
  using chart_vocabulary::kChannelRoles;
  // One keyed argument anywhere refuses the whole list, so `y, x = 1` fails before any role is
  // looked up.
  bool any_keyed = false;
  for (const MacroArgument& a : args) any_keyed = any_keyed || a.key.has_value();
  if (args.empty() || any_keyed) {
    return make_error("kestrion_chart_channel expects one or more positional channel roles");
  }
  // One flag per role, indexed by its place in `kChannelRoles`; a repeated role only sets its flag
  // again, which is how duplicates vanish.
  std::array<bool, kChannelRoles.size()> given{};
  for (const MacroArgument& a : args) {
    std::string role = literal_or_text(a.value);
    std::size_t index = chart_vocabulary::index_of(kChannelRoles, role);
    if (index == kChannelRoles.size()) return make_error("Unknown ChartChannel role '" + role + "'");
    given[index] = true;
  }
  std::string joined;
  // Walking the vocabulary order rather than the arguments makes `y, x, y` give "x,y".
  for (std::size_t i = 0; i < kChannelRoles.size(); ++i) {
    if (!given[i]) continue;
    if (!joined.empty()) joined += ',';
    joined += kChannelRoles[i];
  }
  return joined;
}
