// Placeholder bodies: the interface is final, the bodies are being written.
#include "attributes/macro_arguments.h"

std::optional<std::string> argument_text(std::string_view) { return std::nullopt; }
std::vector<MacroArgument> split_macro_arguments(std::optional<std::string_view>) { return {}; }
Status validate_macro_arguments(std::string_view, const std::optional<std::string>&) {
  return make_error("validate_macro_arguments is not built yet");
}
