#include "model/json_string.h"

#include <gtest/gtest.h>

TEST(JsonString, EscapesOnlyQuoteBackslashAndControls) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"plain/text", R"("plain/text")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\x00\x01\x0b\x1f", 4), R"("\u0000\u0001\u000b\u001f")"},
      {"\x7f", "\"\x7f\""},
      {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},
  };
  for (const Case& c : cases) EXPECT_EQ(json_string(c.in), c.out) << c.out;
}

TEST(JsonString, NestedEscapingDoublesBackslashes) {
  // A tab inside the schema text is `\t`; the envelope then writes that as `\\t`.
  EXPECT_EQ(json_string(json_string("a\tb")), R"("\"a\\tb\"")");
}
