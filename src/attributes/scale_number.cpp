// Canonical text of a scale's number value (min, max, mid). The text is rebuilt from the written
// digits, not printed from the parsed double, so "0.1" stays "0.1" and long mantissas keep every
// digit; the double only decides whether the number is finite and whether it is zero.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/unicode.h"
#include "attributes/chart_arguments.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The parts of a decimal floating-point text: [sign] digits-with-at-most-one-point [e [sign] digits].
struct DecimalParts {
  std::string_view integer;
  std::string_view fraction;
  std::string_view exponent;  // with its sign, empty when there is no exponent
  bool has_exponent = false;
};

std::optional<DecimalParts> split_decimal(std::string_view s) {
  DecimalParts parts;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t start = i;
  while (i < s.size() && is_digit(s[i])) ++i;
  parts.integer = s.substr(start, i - start);
  if (i < s.size() && s[i] == '.') {
    start = ++i;
    while (i < s.size() && is_digit(s[i])) ++i;
    parts.fraction = s.substr(start, i - start);
  }
  if (parts.integer.empty() && parts.fraction.empty()) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    parts.has_exponent = true;
    start = ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    if (i == digits) return std::nullopt;
    parts.exponent = s.substr(start, i - start);
  }
  if (i != s.size()) return std::nullopt;
  return parts;
}

bool all_zero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

}  // namespace

std::optional<double> decimal_value(std::string_view text) {
  // strtod skips leading white space and reads hexadecimal, "inf" and "nan": none is a decimal text.
  if (text.empty() || !(text.front() == '+' || text.front() == '-' || text.front() == '.' ||
                        (text.front() >= '0' && text.front() <= '9')))
    return std::nullopt;
  for (char c : text)
    if (c == 'x' || c == 'X' || c == 'n' || c == 'N' || c == 'i' || c == 'I') return std::nullopt;
  const std::string terminated(text);
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  if (end != terminated.c_str() + terminated.size()) return std::nullopt;
  return value;
}

namespace {

enum class Value { Zero, NonZero, NotFinite };

Value classify(std::string_view s, const DecimalParts& parts) {
  if (all_zero(parts.integer) && all_zero(parts.fraction)) return Value::Zero;
  const std::optional<double> d = decimal_value(s);
  if (!d || !std::isfinite(*d)) return Value::NotFinite;
  return *d == 0 ? Value::Zero : Value::NonZero;
}

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Rebuilds the text: no leading zeros in the integer part, no trailing zeros in the fraction, the
// exponent without its `+` and leading zeros and left out when it is zero. A leading `+` of the
// mantissa is kept as written.
std::string canonical_text(std::string_view s) {
  std::string text = lowered(s);
  std::string_view rest = text;
  bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);

  std::string_view mantissa = rest;
  std::optional<std::string_view> exponent;
  if (std::size_t e = rest.find('e'); e != std::string_view::npos) {
    mantissa = rest.substr(0, e);
    exponent = rest.substr(e + 1);
  }
  std::string_view integer = mantissa;
  std::string_view fraction;
  if (std::size_t dot = mantissa.find('.'); dot != std::string_view::npos) {
    integer = mantissa.substr(0, dot);
    fraction = mantissa.substr(dot + 1);
  }
  while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);

  std::string out = negative ? "-" : "";
  out += integer.empty() ? std::string_view("0") : integer;
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  if (exponent) {
    std::string_view digits = *exponent;
    bool exponent_negative = !digits.empty() && digits.front() == '-';
    while (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    if (!digits.empty()) {
      out += 'e';
      if (exponent_negative) out += '-';
      out += digits;
    }
  }
  return out;
}

}  // namespace

Result<std::string> canonical_scale_number(std::string_view v) {
  std::string s = text::remove_white_space(v);
  std::optional<DecimalParts> parts = split_decimal(s);
  Value value = parts ? classify(s, *parts) : Value::NotFinite;
  if (value == Value::NotFinite) {
    return make_error("ChartScale scalar '" + s + "' must be a finite canonical number");
  }
  if (value == Value::Zero) return std::string("0");
  return canonical_text(s);
}
