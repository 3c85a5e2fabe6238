// kestrion_chart(bar): one mark or composition token, bare or as a string literal.

#include "attributes/chart_arguments.h"
#include "attributes/chart_vocabulary.h"

Result<std::string> convert_chart_mark(const std::vector<MacroArgument>& args) {
  if (args.size() != 1 || args[0].key) {
    return make_error("kestrion_chart expects exactly one mark or composition token");
  }
  std::string token = literal_or_text(args[0].value);
  if (!chart_vocabulary::contains(chart_vocabulary::kMarks, token) &&
      !chart_vocabulary::contains(chart_vocabulary::kCompositions, token)) {
    return make_error("Unknown Chart token '" + token + "'");
  }
  return token;
}
