// Placeholder bodies: the interface is final, the bodies are being written.
#include "chart/chart_arguments.h"

Result<std::string> convert_chart_mark(const std::vector<MacroArgument>&) { return make_error("chart converters are not built yet"); }
Result<std::string> convert_chart_channel(const std::vector<MacroArgument>&) { return make_error("chart converters are not built yet"); }
Result<std::string> convert_chart_scale(const std::vector<MacroArgument>&) { return make_error("chart converters are not built yet"); }
std::string literal_or_text(std::string_view t) { return std::string(t); }
Result<std::string> canonical_scale_number(std::string_view) { return make_error("chart converters are not built yet"); }
