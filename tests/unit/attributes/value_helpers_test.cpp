#include "attributes/value_helpers.h"

#include <gtest/gtest.h>

TEST(StripValue, TrimsBackslashesQuotesThenApostrophesInThatOrder) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" \"a\" ", "a"},
      {"\"a b\"", "a b"},
      {"\" a \"", "a"},
      {"'x'", "x"},
      {"\"'x'\"", "x"},
      // Apostrophes go after double quotes, so double quotes inside apostrophes stay.
      {"'\"x\"'", "\"x\""},
      // Escapes inside are not processed; backslashes at the ends go, before and after the quotes.
      {"\"a\\nb\"", "a\\nb"},
      {"\\\"a\\\"", "a"},
      {"\"x\\\\\"", "x"},
      {"- 5", "- 5"},
      {"a :: B", "a :: B"},
      {"\"\"", ""},
      {"", ""},
      {"\xE3\x80\x80\"a\"\xC2\xA0", "a"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(strip_value(in), out) << in;
}

TEST(UnquoteValue, DoubleQuotesThenApostrophesThenTrim) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\"a :: B\"", "a :: B"},
      {"a :: B", "a :: B"},
      {"\"'x'\"", "x"},
      {"'\"x\"'", "\"x\""},
      {"\" x \"", "x"},
      // No trim before the quotes go: a quote behind a space stays.
      {" \"x\" ", "\"x\""},
      {"\"\"", ""},
      {"\\\"x\\\"", "\\\"x\\"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(unquote_value(in), out) << in;
}

TEST(ExtractKeyedValue, PlainSearchWithSpacesRemoved) {
  struct Case {
    std::string_view text;
    std::string_view key;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"min = - 5 , max = 10", "min", "-5"},
      {"min = - 5 , max = 10", "max", "10"},
      {"min: 1", "min", "1"},
      {"step = 0.5", "min", std::nullopt},
      {"min =", "min", ""},
      {"content = \"a b\"", "content", "ab"},
      {"content = \"a,b\"", "content", "a"},
      {"default = \"x\"", "default", "x"},
      // `key=` is looked for first, anywhere; only then `key:`.
      {"min: 1 , min = 2", "min", "2"},
      // A plain substring search: a longer key that ends with the wanted one matches too.
      {"xmin = 3 , min = 4", "min", "3"},
      // Only U+0020 is removed before the search.
      {"min\t= 1", "min", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(extract_keyed_value(c.text, c.key), c.expected) << c.text;
}

TEST(LiteralOrStripped, FallsBackToStripValueForNonLiterals) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" items ", "items"},
      {"'x'", "x"},
      {"a :: B", "a :: B"},
      {"\\\"x\\\"", "x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(literal_or_stripped(in), out) << in;
}

TEST(ParseEnumValues, PositionalBracketedAndKeyedForms) {
  using V = std::vector<std::string>;
  const std::pair<std::string_view, V> cases[] = {
      {"\"a\" , \"b\"", V{"a", "b"}},
      {"[\"a\" , \"b\"]", V{"a", "b"}},
      {"values = [\"a\" , \"b\"]", V{"a", "b"}},
      {"values: [a , 'b']", V{"a", "b"}},
      {"values\xE3\x80\x80= [a]", V{"a"}},
      // A comma inside quotes splits as well: quotes are not considered.
      {"\"a,b\"", V{"a", "b"}},
      {"' a ' , , \"\"", V{"a"}},
      {"[]", V{}},
      {"", V{}},
      {"values", V{"values"}},
      {"valuesx = 1", V{"valuesx = 1"}},
      {"values = a , b", V{"a", "b"}},
      // Only one outer pair of brackets is dropped.
      {"[a] , [b]", V{"a]", "[b"}},
      {"[\"x\" , \"y\" ,]", V{"x", "y"}},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(parse_enum_values(in), out) << in;
}
