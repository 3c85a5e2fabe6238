// The argument shapes of the catalogue's rows. Rules about the whole list (how
// many arguments) come before the rules about single arguments, which take the arguments in order.

#include <cstdint>
#include <string>

#include "attributes/attribute_catalogue.h"
#include "attributes/macro_arguments.h"
#include "attributes/chart_arguments.h"
#include "syntax/parse.h"

// Parses an optional sign and at least one decimal digit into an int32, with no spaces or other
// characters allowed; for example "-2147483648" fits, while "2147483648" builds the same negative
// value and fails once it is negated above INT32_MAX.
std::optional<std::int32_t> parse_i32(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    i = 1;
  }
  // An empty text or a lone sign has no digits.
  if (i == text.size()) return std::nullopt;
  // Accumulate as a negative number so that INT32_MIN fits.
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 - (c - '0');
    // Checking after every digit keeps the 64-bit accumulator from overflowing on long inputs,
    // since it never goes below INT32_MIN before the next multiply.
    if (value < INT32_MIN) return std::nullopt;
  }
  if (!negative) {
    value = -value;
    if (value > INT32_MAX) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

namespace {

using Args = std::vector<MacroArgument>;

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

GenerationError no_arguments_expected(std::string_view name) {
  return make_error("Macro " + quoted(name) + " does not expect any arguments");
}
GenerationError at_most_one(std::string_view name, std::size_t count) {
  return make_error("Macro " + quoted(name) + " expects at most 1 argument, but found " + std::to_string(count));
}
GenerationError exactly_one(std::string_view name, std::size_t count) {
  return make_error("Macro " + quoted(name) + " expects exactly 1 argument, but found " + std::to_string(count));
}
GenerationError invalid_key(std::string_view name, std::string_view key) {
  return make_error("Invalid parameter key " + quoted(key) + " in macro " + quoted(name));
}
GenerationError key_found(std::string_view name, std::string_view key) {
  return make_error("Macro " + quoted(name) + " does not expect key-value arguments, found key " + quoted(key));
}

// Every argument keyed, with one of `keys`; `positional` words the error for an unkeyed one.
template <class Positional>
Status keys_only(std::string_view name, const Args& args, std::initializer_list<std::string_view> keys,
                 Positional positional) {
  // Arguments are checked in order, and the first unkeyed or unknown-keyed one decides the error.
  for (const MacroArgument& a : args) {
    if (!a.key) return positional(a.value);
    bool known = false;
    for (std::string_view k : keys) known = known || *a.key == k;
    if (!known) return invalid_key(name, *a.key);
  }
  return std::nullopt;
}

// Keyed arguments must use `key`; positional arguments are free.
Status key_if_keyed(std::string_view name, const Args& args, std::string_view key) {
  // Accepts any number of arguments; callers that limit the count check it before calling.
  for (const MacroArgument& a : args) {
    if (a.key && *a.key != key) return invalid_key(name, *a.key);
  }
  return std::nullopt;
}

Status no_keys(std::string_view name, const Args& args) {
  for (const MacroArgument& a : args) {
    if (a.key) return key_found(name, *a.key);
  }
  return std::nullopt;
}

// Runs the chart converter only for its verdict: a converted value is discarded, and an error is
// passed on unchanged.
Status chart(const Args& args, Result<std::string> (*convert)(const Args&)) {
  Result<std::string> r = convert(args);
  if (!r) return std::move(r).error();
  return std::nullopt;
}

Status export_rule(std::string_view name, const Args& args) {
  return keys_only(name, args, {"content"}, [&](std::string_view value) {
    return make_error("Invalid unnamed parameter " + quoted(value) + " in macro " + quoted(name));
  });
}

Status bounds_rule(std::string_view name, const Args& args, std::initializer_list<std::string_view> keys) {
  return keys_only(name, args, keys, [&](std::string_view value) {
    return make_error("Macro " + quoted(name) + " does not expect unnamed arguments, found " + quoted(value));
  });
}

Status unique_rule(std::string_view name, const Args& args) {
  // Zero arguments pass, so the level is optional; one argument must be an unkeyed text that
  // parse_i32 accepts, such as "3".
  if (args.size() > 1) return at_most_one(name, args.size());
  if (args.empty()) return std::nullopt;
  if (args[0].key) return make_error("Macro " + quoted(name) + " does not expect key-value arguments");
  if (!parse_i32(args[0].value)) {
    return make_error("Macro " + quoted(name) + " expects an integer level, but found " + quoted(args[0].value));
  }
  return std::nullopt;
}

Status enum_source_rule(std::string_view name, const Args& args) {
  std::string value;
  // A non-zero result from parse_string_literal is taken as failure here, as in
  // literal_or_stripped, so the one unkeyed argument must be accepted by parse_string_literal.
  if (args.size() != 1 || args[0].key || syntax::parse_string_literal(args[0].value, value)) {
    return make_error("Macro " + quoted(name) + " expects exactly one string path");
  }
  return std::nullopt;
}

Status string_resources_rule(const Args& args) {
  std::string ident;
  // Same pattern as the enum source rule, with parse_identifier deciding whether the one
  // positional argument is accepted.
  if (args.size() != 1 || args[0].key || syntax::parse_identifier(args[0].value, ident)) {
    return make_error("Macro 'kestrion_string_resources' expects exactly one positional resource identifier");
  }
  return std::nullopt;
}

Status permissions_rule(std::string_view name, const Args& args) {
  // The count is checked apart from the form, so a wrong count reports how many arguments were
  // found.
  if (args.size() != 1) {
    return make_error("Macro " + quoted(name) + " expects exactly 1 constant identifier, but found " +
                      std::to_string(args.size()) + " arguments");
  }
  std::string ident;
  if (args[0].key || syntax::parse_identifier(args[0].value, ident)) {
    return make_error("Macro " + quoted(name) + " expects a constant identifier");
  }
  return std::nullopt;
}

}  // namespace

Status validate_macro_arguments(const CatalogueRow& row, const std::optional<std::string>& text) {
  // Absent text is handed on as an absent view, leaving split_macro_arguments to decide what no
  // argument text yields; every shape below works on the resulting list.
  const Args args = split_macro_arguments(text ? std::optional<std::string_view>(*text) : std::nullopt);
  const std::string_view name = row.name;
  const std::size_t count = args.size();
  // Each shape picks its rules; where a count limit applies it is checked before the keys, so two
  // keyed arguments report the count rather than a key.
  switch (row.shape) {
    case ArgumentShape::None:
      if (count != 0) return no_arguments_expected(name);
      return std::nullopt;
    case ArgumentShape::ContentKey:
      return export_rule(name, args);
    case ArgumentShape::DefaultValue:
      // DefaultValue and BasePaths take zero or one argument, positional or under their one key.
      if (count > 1) return at_most_one(name, count);
      return key_if_keyed(name, args, "default");
    case ArgumentShape::UniqueLevel:
      return unique_rule(name, args);
    case ArgumentShape::BasePaths:
      if (count > 1) return at_most_one(name, count);
      return key_if_keyed(name, args, "paths");
    case ArgumentShape::ConformanceExpression:
      // ConformanceExpression needs exactly one argument, which may be positional or keyed as
      // expression.
      if (count != 1) return exactly_one(name, count);
      return key_if_keyed(name, args, "expression");
    case ArgumentShape::Positional:
      return no_keys(name, args);
    case ArgumentShape::NumberBounds:
      return bounds_rule(name, args, {"min", "max", "step"});
    case ArgumentShape::SizeBounds:
      return bounds_rule(name, args, {"min", "max"});
    case ArgumentShape::EnumValues:
      // EnumValues has no count limit; only keys other than values fail.
      return key_if_keyed(name, args, "values");
    case ArgumentShape::EnumSourcePath:
      return enum_source_rule(name, args);
    case ArgumentShape::OnePositional:
      // OnePositional allows at most one argument, and that one unkeyed.
      if (count > 1) return at_most_one(name, count);
      return no_keys(name, args);
    case ArgumentShape::ResourceIdentifier:
      return string_resources_rule(args);
    case ArgumentShape::PermissionsIdentifier:
      return permissions_rule(name, args);
    case ArgumentShape::ChartMark:
      // Chart shapes are checked by converting the whole list with the matching chart converter.
      return chart(args, convert_chart_mark);
    case ArgumentShape::ChartChannel:
      return chart(args, convert_chart_channel);
    case ArgumentShape::ChartScale:
      return chart(args, convert_chart_scale);
  }
  // A shape that matches no case passes with no checks.
  return std::nullopt;
}
