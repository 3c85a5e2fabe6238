// Structs, enums and type aliases of the root file: their definitions, the references to them,
// their log lines and their messages.
#include <gtest/gtest.h>

#include <string>

#include "../walk_fixture.h"

namespace {

using walk_fixture::walk;
using walk_fixture::walk_error;

// A struct becomes a Table whose built-in fields resolve in place, while a field naming another
// definition becomes a reference such as @Mode to that definition's own entry. The doc comment
// splits into a display name (first line), a description (after the blank line) and document
// properties, where a bracketed line such as [unit] is the key and the next line its value.
TEST(ExploreType, StructIsTableAndFieldsReferToTypes) {
  auto w = walk(R"(
/// Fan
///
/// A ceiling fan
/// [unit]
/// rpm
#[derive(KestrionAvroDecode)]
#[kestrion_read_only]
pub struct Fan {
    /// Speed
    speed: u8,
    mode: Mode,
    modes: Vec<Mode>,
}

#[derive(Debug, kestrion::KestrionAvroDecode)]
pub enum Mode { Off, On }
)");
  ASSERT_EQ(w->error, "");
  // The struct's ReadOnly record sits on the Table only; its fields carry just their own number
  // defaults.
  EXPECT_EQ(w->type("Fan"),
            "Fan:Table[ReadOnly=true]{speed:Number[NumberType=u8,NumberMin=0,NumberMax=255,NumberStep=1]<u8> "
            "mode:@Mode modes:List<Vec < Mode >>{:@Mode}}");
  EXPECT_EQ(w->type("Mode"), "Mode:Enumeration{Off:Number[Fixed=0] On:Number[Fixed=1]}");
  EXPECT_EQ(w->type_names(), (std::vector<std::string>{"Fan", "Mode"}));
  // The entry holds the doc texts; the flattened type string does not show them.
  const TypeEntry* fan = w->entry("Fan");
  EXPECT_EQ(fan->DisplayName, "Fan");
  EXPECT_EQ(fan->Description, "A ceiling fan");
  EXPECT_EQ(fan->DocumentProperties, (PropertyMap{{"unit", "rpm"}}));
  EXPECT_EQ(fan->Children[0].DisplayName, "Speed");
  // Mode is explored when the mode field first names it, so its lines fall between that field and
  // modes; by the time Vec<Mode> resolves, Mode is registered and only its TypePath line is
  // logged.
  EXPECT_EQ(w->log, (std::vector<std::string>{
                        "Found struct: Fan", "  Field: speed", "TypePath: u8", "  Field: mode", "TypePath: Mode",
                        "Found enum: Mode", "  Variant: Off", "  Variant: On", "  Field: modes", "TypePath: Vec",
                        "TypePath: Mode", w->log.back()}));
  // The last log line is the schema JSON, checked by its opening only, since its full text changes
  // with every record.
  EXPECT_TRUE(w->log.back().starts_with("Schema JSON:\n{\n  \"Types\": ["));
}

// Node names itself through Vec and Option<Box>, and through Peer, which names Node back; each
// repeated name becomes a reference instead of being explored again, so the walk ends. The Option
// keeps its Nullable record and native name on the reference.
TEST(ExploreType, RecursiveTypesGetReferences) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub struct Node { children: Vec<Node>, parent: Option<Box<Node>>, peer: Peer }
#[derive(KestrionAvroDecode)]
pub struct Peer { back: Node }
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->type("Node"),
            "Node:Table{children:List<Vec < Node >>{:@Node} parent:@Node[Nullable=true]<Option < Box < Node > >> "
            "peer:@Peer}");
  EXPECT_EQ(w->type("Peer"), "Peer:Table{back:@Node}");
}

// An enum of unit variants only is an Enumeration; one data variant turns it into a Union, where a
// unit variant is Nil, a single unnamed field is that field's type carrying the variant's records
// (Request here), and named fields make a Table with records per field.
TEST(ExploreType, EnumerationsAndUnions) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub enum Color { Red, Green, Blue }

#[derive(KestrionAvroDecode)]
pub enum Shape {
    /// Nothing
    Empty,
    #[kestrion_request]
    Circle(f32),
    Rect { w: u16, #[kestrion_hidden] h: u16 },
}
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->type("Color"), "Color:Enumeration{Red:Number[Fixed=0] Green:Number[Fixed=1] Blue:Number[Fixed=2]}");
  EXPECT_EQ(w->type("Shape"),
            "Shape:Union{Empty:Nil Circle:Number[NumberType=f32,Request=true]<f32> "
            "Rect:Table{w:Number[NumberType=u16,NumberMin=0,NumberMax=65535,NumberStep=1]<u16> "
            "h:Number[Hidden=true,NumberType=u16,NumberMin=0,NumberMax=65535,NumberStep=1]<u16>}}");
  EXPECT_EQ(w->entry("Shape")->Children[0].DisplayName, "Nothing");
  // The first four log lines are Color's found line and its three variants; the last is the schema
  // JSON, so both ends are cut off.
  EXPECT_EQ(std::vector<std::string>(w->log.begin() + 4, w->log.end() - 1),
            (std::vector<std::string>{"Found enum: Shape", "  Variant: Empty", "  Variant: Circle", "    (unnamed)",
                                      "TypePath: f32", "  Variant: Rect", "    (named)", "  Field: w", "TypePath: u16",
                                      "  Field: h", "TypePath: u16"}));
}

// Decimal, hex, binary, suffixed and underscored literals that fit in an i32 give the number;
// anything else falls back to the variant's position, not to the previous value plus one. Traced:
// C is at position 2 (not 6), H = -1 is at 6, J = 2147483648 overflows and gets 8, K = 1 + 1 gets
// 9 and the parenthesized L gets 10.
TEST(ExploreType, UnitVariantsAreNumberedByLiteralOrPosition) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub enum E { A, B = 5, C, D = 0x10, F = 0b11u8, G = 1_000, H = -1, I = 2147483647, J = 2147483648, K = 1 + 1, L = (3) }
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->type("E"),
            "E:Enumeration{A:Number[Fixed=0] B:Number[Fixed=5] C:Number[Fixed=2] D:Number[Fixed=16] "
            "F:Number[Fixed=3] G:Number[Fixed=1000] H:Number[Fixed=6] I:Number[Fixed=2147483647] "
            "J:Number[Fixed=8] K:Number[Fixed=9] L:Number[Fixed=10]}");
}

// The derive path is compared with the spaces around :: removed; several derive attributes and a
// trailing comma are accepted, while the name-value form, another path prefix and generic
// arguments all fail the test.
TEST(ExploreType, DeriveTestReadsPathsWithoutSpaces) {
  const std::string body = " pub struct S { a: bool }";
  EXPECT_EQ(walk_error("#[derive(kestrion :: KestrionAvroDecode)]" + body), "");
  EXPECT_EQ(walk_error("#[derive(Debug)] #[derive(Clone, KestrionAvroDecode,)]" + body), "");
  EXPECT_EQ(walk_error("#[kestrion_hidden] #[derive = \"KestrionAvroDecode\"]" + body),
            "Type 'S' must derive KestrionAvroDecode");
  EXPECT_EQ(walk_error("#[kestrion_hidden] #[derive(other::KestrionAvroDecode)]" + body),
            "Type 'S' must derive KestrionAvroDecode");
  EXPECT_EQ(walk_error("#[kestrion_hidden] #[derive(KestrionAvroDecode<T>)]" + body),
            "Type 'S' must derive KestrionAvroDecode");
}

TEST(ExploreType, StructAndEnumErrors) {
  // Prefixed to cases that must get past the derive test to reach a later check.
  const std::string derive = "#[derive(KestrionAvroDecode)]\n";
  struct Case {
    std::string source;
    std::string error;
  };
  // Privacy is checked first, so a private struct fails on that even when it derives correctly;
  // the two &str cases show that kestrion_size is judged against the Table before the derive test,
  // and the derive test before any field is resolved.
  const Case cases[] = {
      {derive + "pub(crate) struct S { a: u8 }", "Struct S is not public"},
      {derive + "struct S { a: u8 }", "Struct S is not public"},
      {derive + "pub(crate) enum E { A }", "Enum E is not public"},
      {"#[kestrion_read_only] type T = u8;", "Type alias T is not public"},
      {"#[kestrion_read_only] pub struct S { a: u8 }", "Type 'S' must derive KestrionAvroDecode"},
      {"#[derive(KestrionExport)] pub enum E { A }", "Type 'E' must derive KestrionAvroDecode"},
      {"#[derive(::KestrionAvroDecode)] pub enum E { A }", "Type 'E' must derive KestrionAvroDecode"},
      // The derive test comes after the attributes and before the fields.
      {"#[kestrion_size(max = 1)] pub struct S { a: &str }",
       "Attribute kestrion_size can only be applied to List, String, or Bytes fields, but found type Table"},
      {"#[kestrion_read_only] pub struct S { a: &str }", "Type 'S' must derive KestrionAvroDecode"},
      {derive + "#[kestrion_data_schema(U)] pub struct S { a: u8 }",
       "FunctionDataSchema attribute can only be set on a function node"},
      {derive + "#[kestrion_data_schema(U)] pub enum E { A }",
       "FunctionDataSchema attribute can only be set on a function node"},
      {derive + "pub struct S(u8);", "Struct S must have named fields"},
      {derive + "pub struct S;", "Struct S must have named fields"},
      {derive + "pub enum E { A {} }", "Enum E variant A has no named fields."},
      {derive + "pub enum E { A(), B(u8) }", "Enum E variant A has no unnamed fields."},
      {derive + "pub enum E { A(u8, u8) }", "Enum E variant A has multiple unnamed fields."},
      {derive + "pub enum E { #[kestrion_ignored] A }", "#[kestrion_ignored] can only be applied to a function"},
      {derive + "pub struct S { a: Missing }", "Type not defined Missing"},
  };
  // Each case is walked on its own, and a mismatch prints its source.
  for (const Case& c : cases) EXPECT_EQ(walk_error(c.source), c.error) << c.source;
}

}  // namespace
