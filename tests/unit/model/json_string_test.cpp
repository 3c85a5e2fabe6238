#include "model/json_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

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

namespace {
// One byte at a time, the way the form is defined.
std::string reference_json_string(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}
}  // namespace

TEST(JsonString, WordAtATimeScanMatchesBytewiseForm) {
  // Long texts go through the eight-byte scan: every byte value that borders an escaped one
  // (0x1f/0x20, 0x21/0x22/0x23, 0x5b/0x5c/0x5d, 0x7f/0x80, 0xa0/0xa2/0xdc, 0xff) at every offset
  // and in runs, with appending to a text that is not empty.
  const unsigned char kBytes[] = {0x00, 0x01, 0x08, 0x0a, 0x1f, 0x20, 0x21, 0x22, 0x23, 0x2f, 0x5b,
                                  0x5c, 0x5d, 0x61, 0x7f, 0x80, 0xa0, 0xa2, 0xdc, 0xff};
  for (std::size_t length = 0; length <= 24; ++length)
    for (std::size_t at = 0; at < length; ++at)
      for (unsigned char b : kBytes) {
        std::string text(length, 'a');
        text[at] = static_cast<char>(b);
        ASSERT_EQ(json_string(text), reference_json_string(text)) << length << " " << at << " " << int{b};
      }
  std::uint32_t seed = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (std::size_t length = round % 70; text.size() < length;) {
      seed = seed * 1664525u + 1013904223u;
      text += static_cast<char>(kBytes[(seed >> 16) % std::size(kBytes)]);
    }
    std::string out = "prefix";
    append_json_string(out, text);
    ASSERT_EQ(out, "prefix" + reference_json_string(text)) << round;
  }
  // Long texts are written in steps of a kilobyte: escapes on both sides of each step.
  for (std::size_t length : {1023u, 1024u, 1025u, 2048u, 5000u}) {
    std::string text;
    while (text.size() < length) {
      seed = seed * 1664525u + 1013904223u;
      text += static_cast<char>(kBytes[(seed >> 16) % std::size(kBytes)]);
    }
    ASSERT_EQ(json_string(text), reference_json_string(text)) << length;
    ASSERT_EQ(json_string(std::string(length, '\x01')), reference_json_string(std::string(length, '\x01')));
  }
}

TEST(JsonString, EscapingTwiceIsTheEscapeOfTheEscapedForm) {
  // Every byte value, alone and beside others, in short texts and long ones.
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  std::vector<std::string> texts = {"", all, all + all + "tail"};
  for (int c = 0; c < 256; ++c) texts.push_back(std::string("ab") + static_cast<char>(c) + "cdefghijklmnopq");
  for (const std::string& text : texts) {
    std::string out(json_escaped_twice_room(text.size()), '\0');
    out.resize(static_cast<std::size_t>(write_json_escaped_twice(out.data(), text) - out.data()));
    const std::string once = json_string(text);
    const std::string twice = json_string(once.substr(1, once.size() - 2));
    ASSERT_EQ(out, twice.substr(1, twice.size() - 2)) << text.size();
  }
}

TEST(JsonString, ShortPlainCopyAcceptsOnlyTextsWithoutEscapes) {
  const unsigned char kBytes[] = {0x00, 0x1f, 0x20, 0x22, 0x5c, 0x61, 0x7f, 0x80, 0xc3, 0xff};
  for (std::size_t length = 0; length <= 17; ++length)
    for (std::size_t at = 0; at < std::max<std::size_t>(length, 1); ++at)
      for (unsigned char b : kBytes) {
        std::string text(length, 'a');
        if (length > 0) text[at] = static_cast<char>(b);
        const bool plain = length <= 16 && json_string(text) == "\"" + text + "\"";
        const bool ascii = length == 0 || b < 0x80;
        char out[16];
        ASSERT_EQ(copy_short_plain<false>(out, text), plain) << length << " " << at << " " << int{b};
        if (plain) {
          ASSERT_EQ(std::string(out, length), text);
        }
        ASSERT_EQ(copy_short_plain<true>(out, text), plain && ascii) << length << " " << at << " " << int{b};
      }
}
