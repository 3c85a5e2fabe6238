#pragma once
// The arguments of a Kestrion attribute, taken from the attribute's canonical text:
//   "# [kestrion_number (min = - 5 , max = 10)]"  ->  argument text "min = - 5 , max = 10"
//   -> arguments {value "- 5", key "min"}, {value "10", key "max"}.
// The stored attribute values are cut from that canonical text, so its spacing is observable.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/generation_error.h"

// One argument: `min = 5` has key "min" and value "5"; a positional argument has no key.
// Both texts are trimmed.
struct MacroArgument {
  std::string value;
  std::optional<std::string> key;
  bool operator==(const MacroArgument&) const = default;
};

// The trimmed text between the first `(` and the last `)` of the canonical attribute text, or
// nothing when there is no such pair or nothing stands between them.
std::optional<std::string> argument_text(std::string_view attribute_text);

// Splits an argument text at the commas outside quotes, parentheses and square brackets, then each
// argument at its key separator (`=`, or a `:` that is not part of `::`). Never fails; an absent
// text gives no arguments.
std::vector<MacroArgument> split_macro_arguments(std::optional<std::string_view> text);

// A 32-bit signed integer written as an optional `+` or `-` directly followed by decimal digits and
// nothing else ("-3", "+07"); absent when the text is anything else or out of range.
std::optional<std::int32_t> parse_i32(std::string_view text);
