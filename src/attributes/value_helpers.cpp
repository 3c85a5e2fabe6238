// Placeholder bodies: the interface is final, the bodies are being written.
#include "attributes/value_helpers.h"

std::string strip_value(std::string_view t) { return std::string(t); }
std::string unquote_value(std::string_view t) { return std::string(t); }
std::optional<std::string> extract_keyed_value(std::string_view, std::string_view) { return std::nullopt; }
std::string literal_or_stripped(std::string_view t) { return std::string(t); }
std::vector<std::string> parse_enum_values(std::string_view) { return {}; }
