/*
 * Checks attribute-list edits: adding appends a repeated name, setting overwrites the same-named
 * entry in place, removing hands back the first match, and a missing name finds null.
 */
#include "model/attribute.h"

#include <gtest/gtest.h>

TEST(AttributeList, SetReplacesFirstInPlaceAddAppends) {
  AttributeList list;
  add_attribute(list, "Permissions", "a");
  add_attribute(list, "Permissions", "b");
  set_attribute(list, "NumberMin", "1");
  set_attribute(list, "NumberMin", "2");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2], (Attribute{"NumberMin", "2"}));
  auto taken = remove_attribute(list, "Permissions");
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Value, "a");
  EXPECT_EQ(list[0], (Attribute{"Permissions", "b"}));
  EXPECT_EQ(find_attribute(list, "Missing"), nullptr);
}
