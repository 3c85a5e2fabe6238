/*
 * Tests turning a schema into the package document and writing it as indented JSON. build_document
 * fills package defaults and turns each exported function and type into an entry with a flat list
 * of member lines, which write_document renders. Most cases also run the streamed path, where
 * check_document_keys vets the schema and write_checked_document emits text without a built
 * document, and require its text or error message to equal the whole-document result. Reserved
 * keys in document properties are refused per level, and the first collision is reported in
 * package, function, type order.
 */
#include <gtest/gtest.h>

#include "model/document_builder.h"
#include "model/document_writer.h"

namespace {

// Only id, native name, type name, builtin flag and children are set; every other field keeps its
// default.
TypeEntry node(std::int32_t id, std::string name, std::string type, bool builtin = true,
               std::vector<TypeEntry> children = {}) {
  TypeEntry e;
  e.ID = id;
  e.NativeName = std::move(name);
  e.Type = std::move(type);
  e.BuiltinType = builtin;
  e.Children = std::move(children);
  return e;
}

// Reduces member lines to (Type, Name) pairs so a whole list compares in one expectation.
std::vector<std::pair<std::int32_t, std::string>> lines(const std::vector<DocumentMember>& members) {
  std::vector<std::pair<std::int32_t, std::string>> out;
  for (const DocumentMember& m : members) out.emplace_back(m.Type, m.Name);
  return out;
}

using Lines = std::vector<std::pair<std::int32_t, std::string>>;

// The document as the program writes it: the schema-level check, then the text written from the
// schema an entry at a time. It must match checking and writing the whole built document.
Result<std::string> streamed_document(const Schema& schema) {
  // The key check runs before any text is written, so a refused key returns the error alone.
  if (Status error = check_document_keys(schema)) return std::move(*error);
  std::string out;
  JsonBlock<JsonForm::kText> block(append_to(out));
  write_checked_document(block, schema);
  // Flushed before out is read so every written piece has reached the string.
  block.flush();
  return out;
}

void expect_streamed_matches(const Schema& schema, const std::string& what = {}) {
  const auto whole = write_document(build_document(schema));
  const auto streamed = streamed_document(schema);
  // Both paths must first agree on success; then either the texts or the error messages must match
  // exactly.
  ASSERT_EQ(streamed.ok(), whole.ok()) << what;
  if (whole.ok())
    EXPECT_EQ(*streamed, *whole) << what;
  else
    EXPECT_EQ(streamed.error().message, whole.error().message) << what;
}


}  // namespace

TEST(DocumentBuilder, EmptySchemaGetsDefaultsAndExactText) {
  Document document = build_document(Schema{});
  EXPECT_EQ(document.Locale, "en");
  EXPECT_EQ(document.DisplayName, "Kestrion Package");
  auto text = write_document(document);
  ASSERT_TRUE(text.ok());
  // Keys come in a fixed order with a two-space indent, and empty arrays are written as [] on one
  // line.
  EXPECT_EQ(*text,
            "{\n"
            "  \"DocumentVersion\": \"0.0.1\",\n"
            "  \"Locale\": \"en\",\n"
            "  \"DisplayName\": \"Kestrion Package\",\n"
            "  \"Description\": \"\",\n"
            "  \"List\": [],\n"
            "  \"Types\": []\n"
            "}");
}

TEST(DocumentBuilder, PackageValuesOverrideDefaults) {
  Schema schema;
  add_attribute(schema.Attributes, "TypesOnly", "true");
  add_attribute(schema.Attributes, "DefaultLocale", "fr");
  // With DefaultLocale added twice the first value, fr, becomes the locale.
  add_attribute(schema.Attributes, "DefaultLocale", "de");
  schema.DisplayName = "Weather";
  schema.Description = "Reports";
  Document document = build_document(schema);
  EXPECT_EQ(document.Locale, "fr");
  EXPECT_EQ(document.DisplayName, "Weather");
  EXPECT_EQ(document.Description, "Reports");
}

TEST(DocumentBuilder, MemberLinesFollowBuiltinsButNotReferencesOrEnumerators) {
  TypeEntry speed = node(1, "speed", "Number");
  speed.DisplayName = "Speed";
  // other is not builtin, so it is a reference: it gets a line but its child hidden does not.
  TypeEntry other = node(2, "other", "Other", false, {node(9, "hidden", "Number")});
  // A builtin List is followed, so its unnamed element gets its own line with an empty name.
  TypeEntry tags = node(3, "tags", "List", true, {node(4, "", "String")});
  TypeEntry table = node(0, "Reading", "Table", true, {speed, other, tags});
  table.DisplayName = "Reading shown";
  // Red's child x is never followed, so Red's line has no nested Enum.
  TypeEntry colour = node(0, "Colour", "Enumeration", true, {node(1, "Red", "Nil", true, {node(5, "x", "Number")}),
                                                             node(2, "Green", "Nil")});
  colour.Children[1].DisplayName = "Vert";
  // An enumeration with no enumerators still gets an Enum list, left empty.
  TypeEntry empty_enum = node(0, "Never", "Enumeration");

  ExportedFunction report;
  report.NativeName = "report";
  // Lines carry each node's ID as Type: values, its element, then c, whose referenced type is not
  // expanded.
  report.Parameters = {node(0, "values", "List", true, {node(1, "", "Number")}), node(2, "c", "Colour", false)};
  report.Strings.insert_or_assign("greeting", "Hello");

  Schema schema;
  schema.Types = {table, colour, empty_enum};
  schema.Functions = {report};
  Document document = build_document(schema);

  ASSERT_EQ(document.List.size(), 1u);
  EXPECT_EQ(document.List[0].DisplayName, "report");
  EXPECT_EQ(lines(document.List[0].List), (Lines{{0, "values"}, {1, ""}, {2, "c"}}));
  EXPECT_EQ(document.List[0].Strings, report.Strings);

  ASSERT_EQ(document.Types.size(), 3u);
  EXPECT_EQ(document.Types[0].Name, "Reading");
  EXPECT_EQ(document.Types[0].DisplayName, "Reading shown");
  // The first line is the type itself under its display name; members use their display name when
  // set, as Speed, else their native name.
  EXPECT_EQ(lines(document.Types[0].List),
            (Lines{{0, "Reading shown"}, {1, "Speed"}, {2, "other"}, {3, "tags"}, {4, ""}}));
  EXPECT_FALSE(document.Types[0].List[0].Enum);

  // An enumeration collapses to one line whose Enum holds the enumerators, Green shown by its
  // display name Vert.
  ASSERT_EQ(document.Types[1].List.size(), 1u);
  const DocumentMember& colour_line = document.Types[1].List[0];
  ASSERT_TRUE(colour_line.Enum);
  EXPECT_EQ(lines(*colour_line.Enum), (Lines{{1, "Red"}, {2, "Vert"}}));
  EXPECT_FALSE((*colour_line.Enum)[0].Enum);

  ASSERT_TRUE(document.Types[2].List[0].Enum);
  EXPECT_TRUE(document.Types[2].List[0].Enum->empty());
  expect_streamed_matches(schema);
}

TEST(DocumentWriter, WritesEntriesMembersStringsAndPropertiesInOrder) {
  TypeEntry colour = node(0, "Colour", "Enumeration", true, {node(1, "Red", "Nil")});
  colour.Description = "A \"colour\"\n";
  // Properties come out in key order, alpha before zeta, after the reserved keys, on both the type
  // entry and its own line.
  colour.DocumentProperties = {{"zeta", "z"}, {"alpha", "a"}};
  colour.Children[0].DocumentProperties = PropertyMap{{"hex", "#f00"}};
  // Strings keep insertion order, b before a, unlike the sorted properties.
  colour.Strings.edit().insert_or_assign("b", "2");
  colour.Strings.edit().insert_or_assign("a", "1");
  Schema schema;
  schema.Types = {colour};
  // Name is not reserved at package level, so it is written as an ordinary last key.
  schema.DocumentProperties = {{"Name", "allowed at package level"}};
  expect_streamed_matches(schema);
  auto text = write_document(build_document(schema));
  ASSERT_TRUE(text.ok()) << text.error().message;
  EXPECT_EQ(*text, R"({
  "DocumentVersion": "0.0.1",
  "Locale": "en",
  "DisplayName": "Kestrion Package",
  "Description": "",
  "List": [],
  "Types": [
    {
      "Name": "Colour",
      "DisplayName": "Colour",
      "Description": "A \"colour\"\n",
      "List": [
        {
          "Type": 0,
          "Name": "Colour",
          "Description": "A \"colour\"\n",
          "Enum": [
            {
              "Type": 1,
              "Name": "Red",
              "Description": "",
              "hex": "#f00"
            }
          ],
          "alpha": "a",
          "zeta": "z"
        }
      ],
      "Strings": {
        "b": "2",
        "a": "1"
      },
      "alpha": "a",
      "zeta": "z"
    }
  ],
  "Name": "allowed at package level"
})");
}

TEST(DocumentWriter, RefusesReservedKeysPerLevel) {
  struct Case {
    const char* what;
    void (*place)(Schema&);
    const char* key;  // null: allowed
  };
  // Each case plants one property at one level; package Name and function-entry Type pass, the
  // match is case-sensitive, and nodes below a reference or an enumerator get no line, so their
  // properties are never checked.
  const Case cases[] = {
      {"package Types", [](Schema& s) { s.DocumentProperties["Types"] = ""; }, "Types"},
      {"package Name", [](Schema& s) { s.DocumentProperties["Name"] = ""; }, nullptr},
      {"type entry Name", [](Schema& s) { s.Types[0].DocumentProperties["Name"] = ""; }, "Name"},
      {"function entry Strings", [](Schema& s) { s.Functions[0].DocumentProperties["Strings"] = ""; }, "Strings"},
      {"function entry Type", [](Schema& s) { s.Functions[0].DocumentProperties["Type"] = ""; }, nullptr},
      {"member Name", [](Schema& s) { s.Types[0].Children[0].DocumentProperties["Name"] = ""; }, "Name"},
      {"parameter Type", [](Schema& s) { s.Functions[0].Parameters[0].DocumentProperties["Type"] = ""; }, "Type"},
      {"enumerator Enum",
       [](Schema& s) { s.Types[1].Children[0].DocumentProperties["Enum"] = ""; }, "Enum"},
      {"member Locale", [](Schema& s) { s.Types[0].Children[0].DocumentProperties["Locale"] = ""; }, nullptr},
      {"lower case", [](Schema& s) { s.DocumentProperties["description"] = ""; }, nullptr},
      {"nested member Enum", [](Schema& s) { s.Types[0].Children[1].Children[0].DocumentProperties["Enum"] = ""; }, "Enum"},
      {"below a reference", [](Schema& s) { s.Types[0].Children[2].Children[0].DocumentProperties["Name"] = ""; }, nullptr},
      {"below an enumerator", [](Schema& s) { s.Types[1].Children[0].Children[0].DocumentProperties["Name"] = ""; }, nullptr},
      {"enumeration's own line", [](Schema& s) { s.Types[1].DocumentProperties["Type"] = ""; }, "Type"},
  };
  for (const Case& c : cases) {
    Schema schema;
    // T holds a plain member, a list with an element and a reference with a hidden child; E's
    // enumerator has a child, so the cases can reach each kind of node.
    schema.Types = {node(0, "T", "Table", true,
                         {node(1, "f", "Number"), node(2, "l", "List", true, {node(3, "", "Number")}),
                          node(4, "r", "Other", false, {node(5, "hidden", "Number")})}),
                    node(0, "E", "Enumeration", true, {node(1, "A", "Nil", true, {node(2, "x", "Number")})})};
    ExportedFunction f;
    f.NativeName = "f";
    f.Parameters = {node(0, "p", "Number")};
    schema.Functions = {f};
    c.place(schema);
    expect_streamed_matches(schema, c.what);
    auto text = write_document(build_document(schema));
    if (c.key == nullptr) {
      EXPECT_TRUE(text.ok()) << c.what;
    } else {
      ASSERT_FALSE(text.ok()) << c.what;
      // The message names the colliding key as it was written.
      EXPECT_EQ(text.error().message,
                std::string("Document property '") + c.key + "' collides with a reserved document key")
          << c.what;
    }
  }
}

TEST(DocumentWriter, FirstReservedKeyIsPackageThenFunctionsThenTypes) {
  Schema schema;
  schema.Types = {node(0, "T", "Table")};
  schema.Types[0].DocumentProperties["List"] = "";
  ExportedFunction f;
  f.NativeName = "f";
  f.DocumentProperties["Enum"] = "";
  schema.Functions = {f};
  // Both package keys collide; properties iterate by key, so DisplayName is met before Locale and
  // is the one reported.
  schema.DocumentProperties = {{"Locale", ""}, {"DisplayName", ""}};
  auto first = check_document_keys(build_document(schema));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->message, "Document property 'DisplayName' collides with a reserved document key");
  expect_streamed_matches(schema);
  // Without package keys the function's Enum is reported ahead of the type's List, showing
  // functions are checked before types.
  schema.DocumentProperties.clear();
  expect_streamed_matches(schema);
  first = check_document_keys(build_document(schema));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->message, "Document property 'Enum' collides with a reserved document key");
}
