/*
 * Trims the text; gives what `parse_string_literal` wrote when it returns false, else the trimmed
 * text.
 */
#include "base/unicode.h"
#include "attributes/chart_arguments.h"
#include "syntax/parse.h"

std::string literal_or_text(std::string_view t) {
  t = text::trim(t);
  std::string value;
  if (!syntax::parse_string_literal(t, value)) return value;
  return std::string(t);
}
