#include "model/pretty_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/utf8.h"
#include "model/json_string.h"

namespace {

template <JsonForm kForm, class Write>
std::string write_in(Write write) {
  std::string out;
  JsonBlock<kForm> block(append_to(out));
  PrettyJson<kForm> json(block);
  write(json);
  block.flush();
  return out;
}

}  // namespace

// Texts far larger than the writer's block: deep indents, strings longer than a block, invalid
// UTF-8, and many small pieces that cross block edges at every offset. Each form is the text
// itself, the text as a log line shows it, and the text inside a JSON string.
TEST(PrettyJson, LargeTextsInEveryForm) {
  const int depth = 150;
  const std::string long_text = std::string(70000, 'x') + "\"\n\x01 caf\xc3\xa9 \xff" + std::string(5000, 'y');
  const std::string odd[] = {"", "a", "\xff", "ab\xc3", "\t\"\\", "caf\xc3\xa9", "sixteen bytes!!!", "seventeen bytes!!"};
  const auto write = [&](auto& json) {
    for (int i = 0; i < depth; ++i) json.begin_array();
    json.string(long_text);
    json.begin_object();
    for (std::int64_t i = 0; i < 30000; ++i) {
      if (i % 4 == 0)
        json.member("plain", i % 3 ? i : -i);
      else if (i % 4 == 1)
        json.any_member(odd[i % std::size(odd)] + std::to_string(i), odd[(i + 1) % std::size(odd)]);
      else
        json.member("b", i % 3 == 0);
    }
    json.end_object();
    for (int i = 0; i < depth; ++i) json.end_array();
  };

  std::string expected;
  for (int i = 0; i < depth; ++i) expected += (i > 0 ? "\n" + std::string(2 * i, ' ') : "") + "[";
  const std::string inner(2 * depth, ' ');
  expected += "\n" + inner + json_string(long_text) + ",\n" + inner + "{";
  for (std::int64_t i = 0; i < 30000; ++i) {
    expected += std::string(i > 0 ? "," : "") + "\n" + inner + "  ";
    if (i % 4 == 0)
      expected += "\"plain\": " + std::to_string(i % 3 ? i : -i);
    else if (i % 4 == 1)
      expected += json_string(odd[i % std::size(odd)] + std::to_string(i)) + ": " +
                  json_string(odd[(i + 1) % std::size(odd)]);
    else
      expected += std::string("\"b\": ") + (i % 3 == 0 ? "true" : "false");
  }
  expected += "\n" + inner + "}";
  for (int i = depth - 1; i >= 0; --i) expected += "\n" + std::string(2 * i, ' ') + "]";

  EXPECT_TRUE(write_in<JsonForm::kText>(write) == expected);
  EXPECT_TRUE(write_in<JsonForm::kLogText>(write) == text::decode_utf8_lossy(expected));
  const std::string quoted = json_string(expected);
  EXPECT_TRUE(write_in<JsonForm::kInString>(write) == quoted.substr(1, quoted.size() - 2));
  EXPECT_TRUE(write_json_text(write) == expected);
}
