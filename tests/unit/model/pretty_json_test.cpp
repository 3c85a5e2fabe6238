#include "model/pretty_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/json_string.h"

// Texts far larger than the writer's block: deep indents, strings longer than a block, and many
// small pieces that cross block edges at every offset. The count runs over the same calls.
TEST(PrettyJson, LargeTextsMatchTheLayoutPieceByPiece) {
  const int depth = 150;
  const std::string long_text = std::string(10000, 'x') + "\"\n\x01" + std::string(5000, 'y');
  const auto write = [&](auto& json) {
    for (int i = 0; i < depth; ++i) json.begin_array();
    json.string(long_text);
    json.begin_object();
    for (std::int64_t i = 0; i < 3000; ++i) json.member("k" + std::to_string(i), i % 3 ? i : -i);
    json.end_object();
    for (int i = 0; i < depth; ++i) json.end_array();
  };

  std::string expected = "heading\n";
  for (int i = 0; i < depth; ++i) expected += (i > 0 ? "\n" + std::string(2 * i, ' ') : "") + "[";
  const std::string inner(2 * depth, ' ');
  expected += "\n" + inner + json_string(long_text) + ",\n" + inner + "{";
  for (std::int64_t i = 0; i < 3000; ++i)
    expected += std::string(i > 0 ? "," : "") + "\n" + inner + "  \"k" + std::to_string(i) +
                "\": " + std::to_string(i % 3 ? i : -i);
  expected += "\n" + inner + "}";
  for (int i = depth - 1; i >= 0; --i) expected += "\n" + std::string(2 * i, ' ') + "]";

  EXPECT_TRUE(write_pretty_json(write, "heading\n") == expected);
  PrettyJsonSize size;
  write(size);
  // The count takes escaped bytes as one: the quote, line feed and U+0001 add 1, 1 and 5.
  EXPECT_EQ(size.out.size + 7, expected.size() - 8);
}
