#pragma once
// Converters of the chart attributes' arguments into the canonical texts of the records "Chart",
// "ChartChannel" and "ChartScale":
//   kestrion_chart(bar)                           -> "bar"
//   kestrion_chart_channel(y, x, y)               -> "x,y"
//   kestrion_chart_scale(max = 1000, kind = log)  -> "type=log,max=1000"
// Each is called once for validation and once for conversion with the same arguments and gives the
// same result both times.

#include <string>
#include <string_view>
#include <vector>

#include "attributes/macro_arguments.h"
#include "base/generation_error.h"

Result<std::string> convert_chart_mark(const std::vector<MacroArgument>& args);
Result<std::string> convert_chart_channel(const std::vector<MacroArgument>& args);
Result<std::string> convert_chart_scale(const std::vector<MacroArgument>& args);

// The value of the string literal (plain or raw) that fills the trimmed text, or the trimmed text.
std::string literal_or_text(std::string_view t);

// The canonical text of a scale's number value (min, max, mid): whitespace removed anywhere, leading
// and trailing zeros dropped, exponent normalised ("1E+03" -> "1e3", "- .5" -> "-0.5", "-0.0" -> "0").
Result<std::string> canonical_scale_number(std::string_view v);

// The value of a decimal number text ("-1.5e3", "+2"); nothing when the whole text is not one.
// Read with strtod, which every standard library offers for floating point (from_chars is not
// everywhere), in the "C" locale the program never leaves: an overflow gives infinity, an
// underflow zero or the nearest subnormal, as Rust's parse.
std::optional<double> decimal_value(std::string_view text);
