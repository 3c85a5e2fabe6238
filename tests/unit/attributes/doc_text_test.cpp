#include "attributes/doc_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each value is one `doc` attribute, as a `///` line or a block comment gives it.
SourceAttributes docs(const std::vector<std::string>& values) {
  SourceAttributes out;
  for (const std::string& v : values) out.push_back(make_doc_attribute(v));
  return out;
}

SourceAttribute plain(std::string name) {
  SourceAttribute a;
  a.name = std::move(name);
  a.bare_path = true;
  a.text = "# [" + a.name + "]";
  return a;
}

std::vector<std::string> doc_values(const SourceAttributes& attrs) {
  std::vector<std::string> out;
  for (const SourceAttribute& a : attrs) out.push_back(a.is_doc ? "doc:" + a.doc.value_or("<none>") : a.name);
  return out;
}

}  // namespace

TEST(DocText, DisplayNameAndDescription) {
  struct Case {
    std::vector<std::string> values;
    std::string name;
    std::string description;
  };
  const Case cases[] = {
      {{" Speed"}, "Speed", ""},
      {{" Speed", "", " Current speed of the fan"}, "Speed", "Current speed of the fan"},
      {{" Speed", " Line one", "", " Line three"}, "Speed", "Line one\n\nLine three"},
      {{"", "  ", " Speed", "", ""}, "Speed", ""},
      {{" Speed", " a", " ", "", " "}, "Speed", "a"},
      // A block comment: the star that starts each line goes, `**` stays.
      {{"\n * Speed\n *\n * Current speed\n * ** loud\n "}, "Speed", "Current speed\n** loud"},
      {{"*\r\n Speed\r\n"}, "Speed", ""},
      // Attribute lines and `@` lines are no text.
      {{" #[kestrion_hidden]", " @deprecated", " Speed", " * #[kestrion_read_only]", " Fast"}, "Speed", "Fast"},
      // Non-breaking and ideographic spaces are white space too.
      {{"\u00A0Speed\u3000", "\u2003tail\u00A0"}, "Speed", "tail"},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    DocText doc = read_description(docs(c.values));
    EXPECT_EQ(doc.DisplayName, c.name) << c.values.size();
    EXPECT_EQ(doc.Description, c.description) << c.name;
    EXPECT_TRUE(doc.DocumentProperties.empty());
  }
}

TEST(DocText, OnlyStringDocAttributesCount) {
  SourceAttributes attrs = docs({" Speed"});
  SourceAttribute hidden;  // `#[doc(hidden)]`
  hidden.is_doc = true;
  hidden.name = "doc";
  attrs.insert(attrs.begin(), hidden);
  attrs.push_back(plain("kestrion_read_only"));
  SourceAttribute not_doc = make_doc_attribute(" Other");
  not_doc.is_doc = false;  // e.g. `#[r#doc = "..."]`
  not_doc.name = "r#doc";
  attrs.insert(attrs.begin(), not_doc);
  EXPECT_EQ(read_description(attrs).DisplayName, "Speed");
}

TEST(DocText, PropertySections) {
  DocText doc = parse_doc_text({"Name", "[unit]", "rpm", "[note]", "a", "b"});
  EXPECT_EQ(doc.DisplayName, "Name");
  EXPECT_EQ(doc.Description, "");
  EXPECT_EQ(doc.DocumentProperties, (PropertyMap{{"note", "a\nb"}, {"unit", "rpm"}}));

  // Lines after the first marker never reach the description; a later section replaces an earlier
  // one of the same key; a marker's key is its trimmed inner text; a section without lines is "".
  doc = parse_doc_text({"Name", "Text", "", "[ unit ]", "", "rpm", "", "[empty]", "[unit]", "rps", "[z]"});
  EXPECT_EQ(doc.Description, "Text");
  EXPECT_EQ(doc.DocumentProperties, (PropertyMap{{"empty", ""}, {"unit", "rps"}, {"z", ""}}));

  // Not marker lines: stay ordinary text.
  doc = parse_doc_text({"[a[b]", "[]", "[ ]", "[a]b", "x[a]"});
  EXPECT_EQ(doc.DisplayName, "[a[b]");
  EXPECT_EQ(doc.Description, "[]\n[ ]\n[a]b\nx[a]");
  EXPECT_TRUE(doc.DocumentProperties.empty());

  // A marker as the first line leaves no name.
  doc = parse_doc_text({"[unit]", "rpm"});
  EXPECT_EQ(doc.DisplayName, "");
  EXPECT_EQ(doc.DocumentProperties.at("unit"), "rpm");
}

TEST(DocText, SeparatorDividesItemAndElement) {
  DocTexts texts = read_doc_texts(docs({" Items", " [unit]", " m", " ----", " Item", " ----", " more"}));
  EXPECT_EQ(texts.item.DisplayName, "Items");
  EXPECT_EQ(texts.item.DocumentProperties.at("unit"), "m");
  ASSERT_TRUE(texts.element);
  EXPECT_EQ(texts.element->DisplayName, "Item");
  EXPECT_EQ(texts.element->Description, "----\nmore");
  EXPECT_EQ(read_description(docs({" Items", " -----", " Item"})).DisplayName, "Items");
  EXPECT_EQ(read_description(docs({" ---- Items", " Item"})).DisplayName, "");

  texts = read_doc_texts(docs({" Items", " --- not a separator"}));
  EXPECT_FALSE(texts.element);
  EXPECT_EQ(texts.item.Description, "--- not a separator");
}

TEST(DocText, SplitWithoutSeparatorKeepsTheList) {
  SourceAttributes attrs = docs({" Items", " #[kestrion_hidden]"});
  attrs.push_back(plain("kestrion_unordered"));
  SplitAttributes split = split_doc_at_separator(attrs);
  EXPECT_EQ(doc_values(split.item), doc_values(attrs));
  EXPECT_TRUE(split.element.empty());
}

TEST(DocText, SplitMovesDocLinesAfterTheSeparator) {
  SourceAttribute hidden;  // `#[doc(hidden)]`: dropped once the list is split
  hidden.is_doc = true;
  hidden.name = "doc";
  SourceAttributes attrs = docs({" Items", " #[kestrion_unordered]"});
  attrs.push_back(plain("kestrion_read_only"));
  attrs.push_back(make_doc_attribute("\n * Still items\n * ----\n * Item\n * #[kestrion_number(min = 1)]\n "));
  attrs.push_back(hidden);
  attrs.push_back(plain("kestrion_hidden"));
  attrs.push_back(make_doc_attribute(" @ more item"));

  SplitAttributes split = split_doc_at_separator(attrs);
  EXPECT_EQ(doc_values(split.item),
            (std::vector<std::string>{"doc: Items", "doc: #[kestrion_unordered]", "kestrion_read_only",
                                      "doc:\n * Still items", "kestrion_hidden"}));
  EXPECT_EQ(doc_values(split.element),
            (std::vector<std::string>{"doc: * Item\n * #[kestrion_number(min = 1)]\n ", "doc: @ more item"}));
  EXPECT_EQ(read_description(split.item).Description, "Still items");
  EXPECT_EQ(read_description(split.element).DisplayName, "Item");
}

TEST(DocText, SplitCountsAttributeLinesAndStartsAtTheFirstSeparator) {
  // The separator is the third raw line: the attribute and `@` lines before it are numbered too.
  SplitAttributes split = split_doc_at_separator(docs({" #[a]", " @x", " ----", " ----", " Item"}));
  EXPECT_EQ(doc_values(split.item), (std::vector<std::string>{"doc: #[a]", "doc: @x"}));
  EXPECT_EQ(doc_values(split.element), (std::vector<std::string>{"doc: ----", "doc: Item"}));

  // A separator alone in its attribute leaves nothing of that attribute in either list.
  split = split_doc_at_separator(docs({"----"}));
  EXPECT_TRUE(split.item.empty());
  EXPECT_TRUE(split.element.empty());
}

TEST(DocText, SplitDocLines) {
  EXPECT_EQ(split_doc_lines(""), (std::vector<std::string_view>{""}));
  EXPECT_EQ(split_doc_lines("a\r\nb\n"), (std::vector<std::string_view>{"a", "b", ""}));
  EXPECT_EQ(split_doc_lines("a\rb"), (std::vector<std::string_view>{"a\rb"}));
}
