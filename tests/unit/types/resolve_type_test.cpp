// Type resolution as a struct field sees it: built-ins, wrappers, byte lists, decoration, number
// defaults and the messages of the attribute-to-type rules.
#include <gtest/gtest.h>

#include <string>

#include "../walk_fixture.h"

namespace {

using walk_fixture::show;
using walk_fixture::walk;

// The one field of an exported struct declared with `decl`, or the walk's error.
std::string field(const std::string& decl) {
  // Each declaration is wrapped in an exported struct S so that it resolves exactly as a struct
  // field does.
  auto w = walk("#[derive(KestrionAvroDecode)]\npub struct S {\n" + decl + "\n}\n");
  // An error is returned as text with a prefix, so errors and results compare in the same case
  // table.
  if (!w->error.empty()) return "error: " + w->error;
  const TypeEntry* s = w->entry("S");
  // Guards against indexing an absent entry or child when the walk succeeds without producing the
  // single field.
  if (s == nullptr || s->Children.size() != 1) return "<no single field>";
  return show(s->Children[0]);
}

// One field declaration and the text expected from field for it.
struct Case {
  std::string decl;
  std::string expected;
};

void expect_fields(const std::vector<Case>& cases) {
  // A mismatch prints the declaration that produced it.
  for (const Case& c : cases) EXPECT_EQ(field(c.decl), c.expected) << c.decl;
}

// Every number gets NumberType; integers up to 32 bits also get their full range and step 1, u64
// gets only its minimum 0, i64 neither bound, and floats no step. char is a String of exactly one
// character. Path spellings of String and the built-ins keep the path in the native name, with a
// leading :: dropped. Bounds written in kestrion_number come first, and the defaults are appended
// only for what is missing, e.g. min = 1 on u8 still gets NumberMax=255.
TEST(ResolveType, BuiltinTypesAndNumberDefaults) {
  expect_fields({
      {"a: u8", "a:Number[NumberType=u8,NumberMin=0,NumberMax=255,NumberStep=1]<u8>"},
      {"a: i8", "a:Number[NumberType=i8,NumberMin=-128,NumberMax=127,NumberStep=1]<i8>"},
      {"a: u16", "a:Number[NumberType=u16,NumberMin=0,NumberMax=65535,NumberStep=1]<u16>"},
      {"a: i16", "a:Number[NumberType=i16,NumberMin=-32768,NumberMax=32767,NumberStep=1]<i16>"},
      {"a: u32", "a:Number[NumberType=u32,NumberMin=0,NumberMax=4294967295,NumberStep=1]<u32>"},
      {"a: i32", "a:Number[NumberType=i32,NumberMin=-2147483648,NumberMax=2147483647,NumberStep=1]<i32>"},
      {"a: u64", "a:Number[NumberType=u64,NumberMin=0,NumberStep=1]<u64>"},
      {"a: i64", "a:Number[NumberType=i64,NumberStep=1]<i64>"},
      {"a: f32", "a:Number[NumberType=f32]<f32>"},
      {"a: f64", "a:Number[NumberType=f64]<f64>"},
      {"a: bool", "a:Boolean<bool>"},
      {"a: char", "a:String[MinLengthAbs=1,MaxLengthAbs=1]<char>"},
      {"a: String", "a:String<String>"},
      {"a: ::std::string::String", "a:String<std::string::String>"},
      {"a: alloc::string::String", "a:String<alloc::string::String>"},
      {"a: string::String", "a:String<string::String>"},
      {"a: KestrionDevice", "a:Device<KestrionDevice>"},
      {"a: kestrion::KestrionDevice", "a:Device<kestrion::KestrionDevice>"},
      {"a: KestrionVirtualDevice", "a:VirtualDevice<KestrionVirtualDevice>"},
      {"a: kestrion::KestrionUser", "a:User<kestrion::KestrionUser>"},
      {"a: KestrionAction", "a:Action<KestrionAction>"},
      {"a: KestrionEndpoint", "a:Endpoint<KestrionEndpoint>"},
      {"a: KestrionLanDevice", "a:LanDevice<KestrionLanDevice>"},
      {"a: kestrion::KestrionDateTime", "a:DateTime<kestrion::KestrionDateTime>"},
      {"a: KestrionTimeOnly", "a:TimeOnly<KestrionTimeOnly>"},
      {"a: Bytes", "a:Bytes<Bytes>"},
      {"a: kestrion::Bytes", "a:Bytes<kestrion::Bytes>"},
      // Given bounds are kept as written; the defaults fill only what is missing.
      {"#[kestrion_number(min = 1)] a: u8", "a:Number[NumberMin=1,NumberType=u8,NumberMax=255,NumberStep=1]<u8>"},
      {"#[kestrion_number(max = 1000)] a: u8", "a:Number[NumberMax=1000,NumberType=u8,NumberMin=0,NumberStep=1]<u8>"},
      {"#[kestrion_number(step = 0.5)] a: i64", "a:Number[NumberStep=0.5,NumberType=i64]<i64>"},
  });
}

// Vec<u8> is Bytes, any other Vec a List with one unnamed element; generic types get a
// token-spaced native name such as Vec < u8 >, and lifetime arguments are skipped. Each Option
// layer adds one Nullable record, so Option<Option<bool>> has two, and Box adds nothing. The
// wrapped type's records come first and the wrapper then applies the field's attributes again in
// place, which is why ReadOnly precedes Nullable and a repeated kestrion_hidden leaves one record.
TEST(ResolveType, WrappersAndByteLists) {
  expect_fields({
      {"a: Vec<u8>", "a:Bytes<Vec < u8 >>"},
      {"a: std::vec::Vec<::u8>", "a:Bytes<std :: vec :: Vec < :: u8 >>"},
      {"a: alloc::vec::Vec<u8>", "a:Bytes<alloc :: vec :: Vec < u8 >>"},
      {"a: Vec<String>", "a:List<Vec < String >>{:String<String>}"},
      {"a: Vec<Vec<u8>>", "a:List<Vec < Vec < u8 > >>{:Bytes<Vec < u8 >>}"},
      {"a: Vec<'static, bool>", "a:List<Vec < 'static , bool >>{:Boolean<bool>}"},
      {"a: Option<u8>",
       "a:Number[NumberType=u8,NumberMin=0,NumberMax=255,NumberStep=1,Nullable=true]<Option < u8 >>"},
      {"a: Option<Option<bool>>", "a:Boolean[Nullable=true,Nullable=true]<Option < Option < bool > >>"},
      {"a: std::option::Option<Vec<u8>>", "a:Bytes[Nullable=true]<std :: option :: Option < Vec < u8 > >>"},
      {"a: Box<i16>", "a:Number[NumberType=i16,NumberMin=-32768,NumberMax=32767,NumberStep=1]<Box < i16 >>"},
      {"a: Option<Box<Vec<bool>>>", "a:List[Nullable=true]<Option < Box < Vec < bool > > >>{:Boolean<bool>}"},
      // The wrapped resolution sets the records; the wrapper's decoration sets them again in place.
      {"#[kestrion_read_only] a: Option<bool>", "a:Boolean[ReadOnly=true,Nullable=true]<Option < bool >>"},
      {"#[kestrion_hidden] #[kestrion_hidden] a: bool", "a:Boolean[Hidden=true]<bool>"},
      {"#[kestrion_size(max = 8)] a: String", "a:String[SizeMax=8]<String>"},
      {"#[kestrion_size(min = 1)] a: Vec<bool>", "a:List[SizeMin=1]<Vec < bool >>{:Boolean<bool>}"},
      {"#[kestrion_size(min = 1, max = 4)] a: Vec<u8>", "a:Bytes[SizeMin=1,SizeMax=4]<Vec < u8 >>"},
      {"#[kestrion_device_type(\"fan\")] a: KestrionDevice", "a:Device[DeviceType=fan]<KestrionDevice>"},
      {"#[kestrion_virtual_device_type(lamp)] a: KestrionVirtualDevice",
       "a:VirtualDevice[VirtualDevice=lamp]<KestrionVirtualDevice>"},
      // The protocol an endpoint names is explored (here the struct itself, already registered);
      // the walker's reduction of a protocol path is tested with the naming passes.
      {"#[kestrion_endpoint_schema(S)] a: KestrionEndpoint", "a:Endpoint[ProtocolSchema=S]<KestrionEndpoint>"},
  });
}

// Types that are not paths are invalid and named by their field, and inside a Vec the name is
// empty. A wrapper with only a lifetime argument counts as having none. A Kestrion built-in with a
// path prefix must be spelt with kestrion::, while other::Bytes is not taken as a built-in and
// fails lookup. The attribute-to-type messages name the resolved kind, so Vec<u8> reports Bytes,
// not List. Permissions are checked for repetition, then for the endpoint server record, then for
// the constant. Kestrion attributes inside doc comments are read too, and unknown ones are
// rejected.
TEST(ResolveType, Errors) {
  expect_fields({
      {"a: &str", "error: Invalid type a"},
      {"a: (u8, u8)", "error: Invalid type a"},
      {"a: [u8]", "error: Invalid type a"},
      {"a: *const u8", "error: Invalid type a"},
      {"a: dyn Fn()", "error: Invalid type a"},
      {"a: (u8)", "error: Invalid type a"},
      {"a: Vec<&str>", "error: Invalid type "},
      {"a: Vec", "error: Vec type Vec requires generic argument"},
      {"a: std::vec::Vec<'a>", "error: Vec type std::vec::Vec requires generic argument"},
      {"a: Option", "error: Option type Option requires generic argument"},
      {"a: alloc::boxed::Box", "error: Box type alloc::boxed::Box requires generic argument"},
      {"a: crate::KestrionDevice",
       "error: Builtin type 'KestrionDevice' must be referred to as 'kestrion::KestrionDevice' if a path prefix is "
       "used, but found 'crate::KestrionDevice'"},
      {"a: Option<std::KestrionTimeOnly>",
       "error: Builtin type 'KestrionTimeOnly' must be referred to as 'kestrion::KestrionTimeOnly' if a path prefix "
       "is used, but found 'std::KestrionTimeOnly'"},
      {"a: other::Bytes", "error: Type not defined other::Bytes"},
      {"a: u128", "error: Type not defined u128"},
      {"a: Vec<std::primitive::u8>", "error: Type not defined std::primitive::u8"},
      {"#[kestrion_size(max = 8)] a: u32",
       "error: Attribute kestrion_size can only be applied to List, String, or Bytes fields, but found type Number"},
      {"#[kestrion_device_type(fan)] a: u8",
       "error: Attribute kestrion_device_type can only be applied to a KestrionDevice field, but found type Number"},
      {"#[kestrion_virtual_device_type(x)] a: KestrionDevice",
       "error: Attribute kestrion_virtual_device_type can only be applied to a KestrionVirtualDevice field, but found "
       "type Device"},
      {"#[kestrion_device_type(fan)] a: Vec<u8>",
       "error: Attribute kestrion_device_type can only be applied to a KestrionDevice field, but found type Bytes"},
      {"#[kestrion_virtual_device_type(x)] a: Vec<u8>",
       "error: Attribute kestrion_virtual_device_type can only be applied to a KestrionVirtualDevice field, but found "
       "type Bytes"},
      {"#[kestrion_virtual_device_type(x)] a: Vec<KestrionVirtualDevice>",
       "error: Attribute kestrion_virtual_device_type can only be applied to a KestrionVirtualDevice field, but found "
       "type List"},
      {"#[kestrion_data_schema(X)] a: u8", "error: FunctionDataSchema attribute can only be set on a function node"},
      {"#[kestrion_data_schema(X)] a: Vec<u8>", "error: FunctionDataSchema attribute can only be set on a function node"},
      {"#[kestrion_permissions(P)] #[kestrion_permissions(Q)] a: u8",
       "error: kestrion_permissions may only be applied once to an Endpoint server"},
      {"#[kestrion_permissions(P)] a: KestrionEndpoint",
       "error: kestrion_permissions can only be applied to a function or Endpoint server"},
      {"#[kestrion_endpoint_server] #[kestrion_permissions(P)] a: Option<KestrionEndpoint>",
       "error: Permissions constant 'P' was not found"},
      {"#[kestrion_ignored] a: u8", "error: #[kestrion_ignored] can only be applied to a function"},
      {"/// #[kestrion_foo]\na: u8", "error: Unknown Kestrion attribute 'kestrion_foo'"},
  });
}

// The entries of the slice constant named by kestrion_permissions are joined with commas into one
// Permissions record, and the Option's Nullable comes after it.
TEST(ResolveType, EndpointServerPermissionsNameTheConstantsEntries) {
  auto w = walk(R"(
const PERMS: &[&str] = &["read", "write"];
#[derive(KestrionAvroDecode)]
pub struct S {
    #[kestrion_endpoint_server]
    #[kestrion_permissions(PERMS)]
    server: Option<KestrionEndpoint>,
}
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(show(w->entry("S")->Children[0]),
            "server:Endpoint[EndpointServer=true,Permissions=read,write,Nullable=true]<Option < KestrionEndpoint >>");
}

// A ---- doc line splits the texts and attributes: those above go to the list, those below to its
// element, with the same display name, blank line and description layout on each side. Bytes has
// no element child, so the part below the separator on raw is dropped.
TEST(ResolveType, ListDocSeparator) {
  auto w = walk(R"(#[derive(KestrionAvroDecode)]
pub struct S {
    /// Items
    ///
    /// All of them
    /// #[kestrion_size(max = 3)]
    /// ----
    /// Item
    /// #[kestrion_number(min = 1)]
    /// One of them
    items: Vec<u16>,
    /// Raw
    /// ----
    /// #[kestrion_number(min = 1)]
    /// dropped
    raw: Vec<u8>,
    /// Maybe
    /// ----
    /// Element
    maybe: Option<Vec<bool>>,
}
)");
  ASSERT_EQ(w->error, "");
  const TypeEntry& items = w->entry("S")->Children[0];
  EXPECT_EQ(show(items), "items:List[SizeMax=3]<Vec < u16 >>{:Number[NumberMin=1,NumberType=u16,NumberMax=65535,"
                         "NumberStep=1]<u16>}");
  EXPECT_EQ(items.DisplayName, "Items");
  EXPECT_EQ(items.Description, "All of them");
  EXPECT_EQ(items.Children[0].DisplayName, "Item");
  EXPECT_EQ(items.Children[0].Description, "One of them");

  const TypeEntry& raw = w->entry("S")->Children[1];
  EXPECT_EQ(show(raw), "raw:Bytes<Vec < u8 >>");
  EXPECT_EQ(raw.DisplayName, "Raw");

  // Through `Option`, the list's own decoration gives the element its texts.
  const TypeEntry& maybe = w->entry("S")->Children[2];
  EXPECT_EQ(maybe.DisplayName, "Maybe");
  ASSERT_EQ(maybe.Children.size(), 1u);
  EXPECT_EQ(maybe.Children[0].DisplayName, "Element");
}

// Each path met during resolution is logged outermost first, before its arguments, and a leading
// :: is dropped from the logged path.
TEST(ResolveType, LogsEachTypePath) {
  auto w = walk("#[derive(KestrionAvroDecode)]\npub struct S { a: Option<Vec<::std::string::String>> }\n");
  ASSERT_EQ(w->error, "");
  std::vector<std::string> expected = {"Found struct: S", "  Field: a", "TypePath: Option", "TypePath: Vec",
                                       "TypePath: std::string::String"};
  ASSERT_GE(w->log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(w->log.begin(), w->log.begin() + expected.size()), expected);
}

}  // namespace
