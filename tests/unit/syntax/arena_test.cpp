// The arena that holds a syntax tree: lists keep their elements and counts, a tree survives moves
// of its parsed file, and a moved-from arena starts over without touching the blocks it gave away.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parsed.h"
#include "syntax/arena.h"

namespace syntax {
namespace {

TEST(Arena, ListsKeepTheirElementsAndCountsAcrossBlocks) {
  Arena arena;
  std::vector<List<int>> lists;
  std::vector<std::vector<int>> expected;
  // Enough lists of growing length to fill several blocks, some larger than a block on their own.
  for (int n = 0; n < 3000; n += 7) {
    std::vector<int> items(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) items[static_cast<std::size_t>(i)] = n * 10000 + i;
    lists.push_back(arena.list(items.data(), items.size()));
    expected.push_back(std::move(items));
  }
  ASSERT_GT(arena.reserved_bytes(), std::size_t{4096});
  for (std::size_t k = 0; k < lists.size(); ++k) {
    ASSERT_EQ(lists[k].size(), expected[k].size()) << k;
    EXPECT_EQ(lists[k].empty(), expected[k].empty()) << k;
    EXPECT_TRUE(std::equal(lists[k].begin(), lists[k].end(), expected[k].begin())) << k;
  }
  EXPECT_THROW((void)lists[1].at(lists[1].size()), std::out_of_range);
}

TEST(Arena, AMovedFromArenaStartsOver) {
  Arena first;
  const int values[] = {1, 2, 3};
  List<int> kept = first.list(values, 3);
  Arena second = std::move(first);
  // The moved-from arena hands out fresh memory, never the room left in the block it gave away,
  // which the arena moved to goes on filling.
  const int others[] = {7, 8, 9};
  List<int> fresh = first.list(others, 3);  // NOLINT(bugprone-use-after-move): starting over is the point
  const int more[] = {4, 5, 6};
  List<int> next = second.list(more, 3);
  EXPECT_NE(static_cast<const void*>(fresh.data()), static_cast<const void*>(next.data()));
  EXPECT_EQ(std::vector<int>(kept.begin(), kept.end()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(std::vector<int>(fresh.begin(), fresh.end()), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(std::vector<int>(next.begin(), next.end()), (std::vector<int>{4, 5, 6}));
}

TEST(Arena, ATreeOutlivesMovesOfItsParsedFile) {
  ParsedFile moved;
  {
    ParsedFile original = parsed("/// a\n#[derive(A)]\npub struct S { x: Vec<u8>, y: (u8, [i8; 4]) }\nmod m { fn f() {} }");
    moved = std::move(original);
  }
  ASSERT_EQ(moved.file.items.size(), 2u);
  const Item& s = moved.file.items[0];
  EXPECT_EQ(s.ident, "S");
  ASSERT_EQ(s.attrs.size(), 2u);
  EXPECT_EQ(s.attrs[0].path.segments.at(0), "doc");
  ASSERT_EQ(s.fields.size(), 2u);
  EXPECT_EQ(type_text(moved.buffer, s.fields[1].type), "(u8 , [i8 ; 4])");
  EXPECT_EQ(moved.file.items[1].items.at(0).ident, "f");
}

}  // namespace
}  // namespace syntax
