#include "model/interned_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/attribute.h"
#include "model/record_names.h"

// The constants are usable where a constant text is needed, as the attribute catalogue does.
static_assert(std::string_view(record::FullyQualifiedName) == "FullyQualifiedName");
static_assert(record::NoStd == std::string_view("no_std"));
static_assert(InternedText().empty());

TEST(InternedText, OutlivesTheStorageItWasMadeFrom) {
  std::vector<InternedText> names;
  for (int i = 0; i < 2000; ++i) {
    std::string made = "Record" + std::to_string(i) + std::string(i % 40, 'x');  // short and heap texts
    names.push_back(made);
    made.assign(made.size(), '?');  // the caller's buffer changes; the interned text must not
  }
  // Later texts do not move earlier ones.
  for (int i = 0; i < 2000; ++i)
    EXPECT_EQ(names[i].view(), "Record" + std::to_string(i) + std::string(i % 40, 'x')) << i;

  Attribute attribute;
  {
    std::string temporary = "ChartScaleFromATemporaryString";
    attribute = Attribute{temporary, "v"};
  }
  EXPECT_EQ(attribute.Name, "ChartScaleFromATemporaryString");
}

TEST(InternedText, EqualityFollowsTheText) {
  const InternedText pooled = std::string("FullyQualifiedName");
  EXPECT_EQ(pooled, record::FullyQualifiedName);  // a pooled copy equals the constant
  EXPECT_EQ(record::FullyQualifiedName, pooled);
  EXPECT_EQ(InternedText(std::string_view("Hidden")), InternedText("Hidden"));
  EXPECT_NE(pooled, record::KestrionData);
  EXPECT_NE(InternedText("Fixed"), InternedText("Fixe"));
  EXPECT_EQ(pooled, std::string("FullyQualifiedName"));
  EXPECT_EQ(pooled, std::string_view("FullyQualifiedName"));
  EXPECT_NE(pooled, "FullyQualifiedNam");
  EXPECT_EQ(InternedText(""), InternedText());
  EXPECT_EQ(InternedText(std::string()).view(), "");
  EXPECT_EQ(record::Hidden + " and " + std::string("x"), "Hidden and x");
  EXPECT_EQ("the " + record::Hidden, "the Hidden");
}

TEST(InternedText, RecordsFindTheirNamesWhateverTheNameWasMadeFrom) {
  AttributeList list;
  add_attribute(list, std::string("Default"), "1");
  add_attribute(list, record::Fixed, "true");
  set_attribute(list, record::Default, "2");  // the constant finds the record made from a std::string
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], (Attribute{record::Default, "2"}));
  EXPECT_TRUE(has_attribute(list, "Fixed"));
}
