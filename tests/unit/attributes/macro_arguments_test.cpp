#include "attributes/macro_arguments.h"

#include <gtest/gtest.h>

namespace {

MacroArgument pos(std::string value) { return MacroArgument{std::move(value), std::nullopt}; }
MacroArgument kv(std::string key, std::string value) { return MacroArgument{std::move(value), std::move(key)}; }

}  // namespace

// Found by argument-dependent lookup, so it lives beside MacroArgument in the global namespace.
[[maybe_unused]] static void PrintTo(const MacroArgument& a, std::ostream* os) {
  *os << (a.key ? "{" + *a.key + " => " : "{") << a.value << "}";
}

TEST(ArgumentText, BetweenFirstOpenAndLastCloseTrimmed) {
  struct Case {
    std::string_view attribute;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"# [kestrion_number (min = - 5 , max = 10)]", "min = - 5 , max = 10"},
      {"# [kestrion_default (f (1 , 2))]", "f (1 , 2)"},
      // Taken from the whole rendering whatever the form: a name-value attribute can have one.
      {"# [kestrion_default = f (1)]", "1"},
      {"# [kestrion_default = 5]", std::nullopt},
      {"# [kestrion_unique ()]", std::nullopt},
      {"# [x (y)]", "y"},
      {") (", std::nullopt},
      // Something between the parentheses that trims to nothing is an empty text, not none.
      {"# [kestrion_default = \" ( )\"]", ""},
      {"# [x (\xE3\x80\x80y\xC2\xA0)]", "y"},
  };
  for (const Case& c : cases) EXPECT_EQ(argument_text(c.attribute), c.expected) << c.attribute;
}

TEST(SplitMacroArguments, SegmentsKeysAndValues) {
  struct Case {
    std::optional<std::string_view> text;
    std::vector<MacroArgument> expected;
  };
  const Case cases[] = {
      {std::nullopt, {}},
      {"", {}},
      {" \t ", {}},
      {"a,,b,", {pos("a"), pos("b")}},
      {"min = - 5 , max = 10", {kv("min", "- 5"), kv("max", "10")}},
      {"min: 1", {kv("min", "1")}},
      // `::` is a path separator, not a key separator; a lone `:` after it still is.
      {"a :: b", {pos("a :: b")}},
      {"k: a::b", {kv("k", "a::b")}},
      {"a ::: b", {pos("a ::: b")}},
      // An `=` anywhere outside quotes and groups wins over an earlier lone `:`.
      {"a : b = c", {kv("a : b", "c")}},
      {"a = b = c", {kv("a", "b = c")}},
      {"= 5", {kv("", "5")}},
      {"k =", {kv("k", "")}},
      // Commas and separators inside parentheses, brackets and quotes belong to the argument.
      {"f (1 , 2)", {pos("f (1 , 2)")}},
      {"(a = b)", {pos("(a = b)")}},
      {"values = [\"a\" , \"b\"] , 3", {kv("values", "[\"a\" , \"b\"]"), pos("3")}},
      {"'a,b' , c", {pos("'a,b'"), pos("c")}},
      {"x = \"a,b\"", {kv("x", "\"a,b\"")}},
      {"\"a\\\"=c\"", {pos("\"a\\\"=c\"")}},
      {"\"a\\\\\" = c", {kv("\"a\\\\\"", "c")}},
      {"\"a, b", {pos("\"a, b")}},
      // Braces are not counted; closing groups never take the depth below zero.
      {"{a, b}", {pos("{a"), pos("b}")}},
      {") , a", {pos(")"), pos("a")}},
      {"] ) , a = 1", {pos("] )"), kv("a", "1")}},
      // Unicode whitespace is skipped and trimmed like ASCII spaces.
      {"\xE3\x80\x80" "a\xE3\x80\x80,\xC2\xA0" "b = c\xE2\x80\xA8", {pos("a"), kv("b", "c")}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_macro_arguments(c.text), c.expected) << (c.text ? *c.text : "(none)");
  }
}

TEST(ParseI32, OptionalSignThenDecimalDigitsWithinRange) {
  const std::pair<std::string_view, std::optional<std::int32_t>> cases[] = {
      {"3", 3},
      {"-3", -3},
      {"+07", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"- 3", std::nullopt},
      {"3u8", std::nullopt},
      {"0x10", std::nullopt},
      {"1_000", std::nullopt},
      {"--1", std::nullopt},
      {" 1", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_i32(text), expected) << text;
}
