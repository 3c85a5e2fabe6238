// The item grammar: which kind each item form parses into, and the parts the analysis reads
// (identifiers, visibility, attributes, fields, variants, use trees, signatures, nested items).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

// Maps each ItemKind to the string the case tables use, so a failing expectation prints a readable
// kind; a value outside the switch yields "?", which matches no expected kind.
const char* kind_name(ItemKind k) {
  switch (k) {
    case ItemKind::Const: return "Const";
    case ItemKind::Enum: return "Enum";
    case ItemKind::ExternCrate: return "ExternCrate";
    case ItemKind::Fn: return "Fn";
    case ItemKind::ForeignMod: return "ForeignMod";
    case ItemKind::Impl: return "Impl";
    case ItemKind::Macro: return "Macro";
    case ItemKind::Mod: return "Mod";
    case ItemKind::Static: return "Static";
    case ItemKind::Struct: return "Struct";
    case ItemKind::Trait: return "Trait";
    case ItemKind::TraitAlias: return "TraitAlias";
    case ItemKind::Type: return "Type";
    case ItemKind::Union: return "Union";
    case ItemKind::Use: return "Use";
  }
  return "?";
}

// Inherited maps to the empty string, so cases without a visibility write "". pub(crate),
// pub(self), pub(super) and pub(in path) all become "restricted", while the bare `crate` keyword
// has its own "crate".
const char* vis_name(VisKind k) {
  switch (k) {
    case VisKind::Inherited: return "";
    case VisKind::Public: return "pub";
    case VisKind::Restricted: return "restricted";
    case VisKind::Crate: return "crate";
  }
  return "?";
}

// One item per source: its kind, identifier and visibility, and the item spans the whole text.
TEST(Items, EachFormParsesIntoItsKind) {
  // An empty ident means the parsed item carries no identifier, as the table expects for foreign
  // modules, impls, use items and macro invocations.
  struct Case {
    std::string src;
    std::string kind;
    std::string ident;
    std::string vis;
  };
  // The cases cover spacing and prefixes too. "pub (crate)" with a space is still restricted,
  // `r#type` is stored without its `r#`, and `extern crate self as me` keeps "self" as the ident.
  const std::vector<Case> cases = {
      {"struct S;", "Struct", "S", ""},
      {"pub struct S { a: u8 }", "Struct", "S", "pub"},
      {"pub(crate) struct S(u8);", "Struct", "S", "restricted"},
      {"pub(self) enum E {}", "Enum", "E", "restricted"},
      {"pub(super) union U { a: u8 }", "Union", "U", "restricted"},
      {"pub(in crate::a) type T = u8;", "Type", "T", "restricted"},
      {"crate struct S;", "Struct", "S", "crate"},
      {"pub (crate) fn f() {}", "Fn", "f", "restricted"},
      {"fn r#type() {}", "Fn", "type", ""},
      {"const fn f() {}", "Fn", "f", ""},
      {"pub const async unsafe extern \"C\" fn f() {}", "Fn", "f", "pub"},
      {"extern fn f();", "Fn", "f", ""},
      {"const X: u8;", "Const", "X", ""},
      {"static mut X: u8;", "Static", "X", ""},
      {"extern crate alloc;", "ExternCrate", "alloc", ""},
      {"pub extern crate self as me;", "ExternCrate", "self", "pub"},
      {"extern \"C\" {}", "ForeignMod", "", ""},
      {"extern { fn f(); }", "ForeignMod", "", ""},
      {"unsafe extern \"C\" {}", "ForeignMod", "", ""},
      {"impl X {}", "Impl", "", ""},
      {"unsafe impl<T> Send for X<T> {}", "Impl", "", ""},
      {"mod m;", "Mod", "m", ""},
      {"pub mod m { }", "Mod", "m", "pub"},
      {"unsafe mod m {}", "Mod", "m", ""},
      {"trait T {}", "Trait", "T", ""},
      {"pub unsafe auto trait T {}", "Trait", "T", "pub"},
      {"auto trait T {}", "Trait", "T", ""},
      {"trait A<T> = B<T> + Send where T: Clone;", "TraitAlias", "A", ""},
      {"type T<U> = Vec<U>;", "Type", "T", ""},
      {"union U { a: u8 }", "Union", "U", ""},
      {"use a::b;", "Use", "", ""},
      {"pub(crate) use a::*;", "Use", "", "restricted"},
      {"macro_rules! m { () => {} }", "Macro", "m", ""},
      {"macro_rules! m ( () => {} );", "Macro", "m", ""},
      {"m! { x }", "Macro", "", ""},
      {"m!(x);", "Macro", "", ""},
      {"a::b![x];", "Macro", "", ""},
      {"::a::b!{}", "Macro", "", ""},
      // Weak keywords name macros too.
      {"union!();", "Macro", "", ""},
      {"default!{}", "Macro", "", ""},
      {"auto::m!{}", "Macro", "", ""},
  };
  for (const Case& c : cases) {
    ParsedFile f = parsed(c.src);
    // ASSERT ends the test at the first source that does not yield exactly one item, because
    // items[0] below would otherwise be out of range.
    ASSERT_EQ(f.file.items.size(), 1u) << c.src;
    const Item& item = f.file.items[0];
    EXPECT_EQ(kind_name(item.kind), c.kind) << c.src;
    EXPECT_EQ(item.ident, c.ident) << c.src;
    EXPECT_EQ(vis_name(item.vis.kind), c.vis) << c.src;
    // The item spans token 0 up to tokens.size() - 1, which leaves out the Eof token that ends
    // every buffer. For "struct S;" the tokens are struct, S, ; and Eof, so end must be 3.
    EXPECT_EQ(item.tokens.begin, 0u) << c.src;
    EXPECT_EQ(item.tokens.end, f.buffer.tokens.size() - 1) << c.src;
  }
}

// The expected strings show source_of separating tokens with spaces but putting none just inside
// delimiters. An inherited visibility has an empty token range rather than a missing one.
TEST(Items, VisibilityKeepsItsTokens) {
  ParsedFile f = parsed("pub(in crate::a) struct A; pub(crate) struct B; pub struct C; struct D;");
  ASSERT_EQ(f.file.items.size(), 4u);
  EXPECT_EQ(source_of(f, f.file.items[0].vis.tokens), "pub (in crate :: a)");
  EXPECT_EQ(source_of(f, f.file.items[1].vis.tokens), "pub (crate)");
  EXPECT_EQ(source_of(f, f.file.items[2].vis.tokens), "pub");
  EXPECT_TRUE(f.file.items[3].vis.tokens.empty());
}

// The file-level `#![no_std]` and `//!` go to f.file.attrs and to no item. A `///` comment becomes
// an attribute with path "doc" and is counted in source order alongside the `#[...]` attributes
// that follow it.
TEST(Items, AttributesAttachToTheirItem) {
  ParsedFile f = parsed(
      "#![no_std]\n"
      "//! Crate doc.\n"
      "/// Doc.\n"
      "#[derive(Debug)]\n"
      "#[kestrion_read_only]\n"
      "pub struct S;\n"
      "#[cfg(test)]\n"
      "mod m {\n"
      "  #![allow(dead_code)]\n"
      "  //! Module doc.\n"
      "  #[a] fn f() { #![b] let x = { #![c] 1 }; }\n"
      "}\n");
  // Exactly two: the file's inner attribute and its inner doc comment. The module's own
  // `#![allow]` and `//!` must not leak up to the file.
  ASSERT_EQ(f.file.attrs.size(), 2u);
  EXPECT_EQ(path_text(f.file.attrs[0].path), "no_std");
  EXPECT_EQ(f.file.attrs[0].style, AttrStyle::Inner);
  EXPECT_TRUE(f.file.attrs[1].is_doc_comment);
  EXPECT_EQ(f.file.attrs[1].style, AttrStyle::Inner);

  ASSERT_EQ(f.file.items.size(), 2u);
  const Item& s = f.file.items[0];
  // The doc comment, derive and the read-only marker, in that order; the module's cfg belongs to
  // the next item.
  ASSERT_EQ(s.attrs.size(), 3u);
  EXPECT_TRUE(s.attrs[0].is_doc_comment);
  EXPECT_EQ(path_text(s.attrs[0].path), "doc");
  EXPECT_EQ(path_text(s.attrs[1].path), "derive");
  EXPECT_EQ(path_text(s.attrs[2].path), "kestrion_read_only");
  // The item's tokens start at its first attribute.
  EXPECT_EQ(source_of(f, s.tokens).substr(0, 8), "# [doc =");

  // Outer attributes first, then the inner ones of the body.
  const Item& m = f.file.items[1];
  ASSERT_EQ(m.attrs.size(), 3u);
  EXPECT_EQ(path_text(m.attrs[0].path), "cfg");
  EXPECT_EQ(m.attrs[0].style, AttrStyle::Outer);
  EXPECT_EQ(path_text(m.attrs[1].path), "allow");
  EXPECT_EQ(m.attrs[1].style, AttrStyle::Inner);
  EXPECT_TRUE(m.attrs[2].is_doc_comment);
  EXPECT_EQ(m.attrs[2].style, AttrStyle::Inner);
  // Only `f` is an item of the module; the attributes inside it stay with `f`.
  ASSERT_EQ(m.items.size(), 1u);
  EXPECT_EQ(m.items[0].ident, "f");
  // A function body's inner attributes belong to the function too; a nested block's do not.
  ASSERT_EQ(m.items[0].attrs.size(), 2u);
  EXPECT_EQ(path_text(m.items[0].attrs[0].path), "a");
  EXPECT_EQ(path_text(m.items[0].attrs[1].path), "b");
  EXPECT_EQ(m.items[0].attrs[1].style, AttrStyle::Inner);
}

// Covers named fields with lifetimes, nested generics and raw names, tuple fields whose visibility
// is easy to misread, and a union, which uses the same named-field form as a struct.
TEST(Items, NamedAndTupleFields) {
  ParsedFile f = parsed(
      "struct S<'a, T> where T: Copy {\n"
      "  /// The a.\n"
      "  #[serde(rename = \"x\")] pub a: &'a T,\n"
      "  b: Vec<Vec<u8>>,\n"
      "  pub(super) r#type: u8,\n"
      "}\n"
      "pub struct P(pub (u8, u16), pub(crate) u8, crate::A, #[a] ());\n"
      "union U { x: u32, y: f32 }\n");
  struct Want {
    std::string ident;
    VisKind vis;
    std::string type;
    std::size_t attrs;
  };
  // Captures f by reference to render types through f.buffer. An ASSERT inside the lambda returns
  // only from the lambda, so a count mismatch skips that item's field checks but the next check
  // call still runs.
  auto check = [&](const Item& item, FieldsStyle style, const std::vector<Want>& want) {
    EXPECT_EQ(item.fields_style, style) << item.ident;
    ASSERT_EQ(item.fields.size(), want.size()) << item.ident;
    for (std::size_t i = 0; i < want.size(); ++i) {
      const Field& field = item.fields[i];
      EXPECT_EQ(field.ident, want[i].ident) << item.ident << " " << i;
      EXPECT_EQ(field.vis.kind, want[i].vis) << item.ident << " " << i;
      EXPECT_EQ(type_text(f.buffer, field.type), want[i].type) << item.ident << " " << i;
      EXPECT_EQ(field.attrs.size(), want[i].attrs) << item.ident << " " << i;
    }
  };
  ASSERT_EQ(f.file.items.size(), 3u);
  // Field `a` counts 2 attributes because its `///` doc comment is one of them; `r#type` is stored
  // as "type".
  check(f.file.items[0], FieldsStyle::Named,
        {{"a", VisKind::Public, "& 'a T", 2},
         {"b", VisKind::Inherited, "Vec < Vec < u8 > >", 0},
         {"type", VisKind::Restricted, "u8", 0}});
  EXPECT_EQ(source_of(f, f.file.items[0].generics.where_clause), "where T : Copy");
  // A field's tokens end before its separating comma. source_of keeps the closing `>>` together as
  // written, while type_text above renders the same type with each `>` apart.
  EXPECT_EQ(source_of(f, f.file.items[0].fields[1].tokens), "b : Vec < Vec < u8 >>");
  // `pub (u8, u16)` is a public tuple, not a restricted visibility; `crate::A` is a path.
  check(f.file.items[1], FieldsStyle::Unnamed,
        {{"", VisKind::Public, "(u8 , u16)", 0},
         {"", VisKind::Restricted, "u8", 0},
         {"", VisKind::Inherited, "crate :: A", 0},
         {"", VisKind::Inherited, "()", 1}});
  check(f.file.items[2], FieldsStyle::Named,
        {{"x", VisKind::Inherited, "u32", 0}, {"y", VisKind::Inherited, "f32", 0}});

  // Empty braces and empty parentheses still differ from Unit: B is Named with no fields and C is
  // Unnamed with no fields. A where clause after tuple fields, as in D, still lands in generics.
  ParsedFile unit = parsed("struct A; struct B {} struct C(); struct D<T>(T) where T: Copy;");
  ASSERT_EQ(unit.file.items.size(), 4u);
  EXPECT_EQ(unit.file.items[0].fields_style, FieldsStyle::Unit);
  EXPECT_EQ(unit.file.items[1].fields_style, FieldsStyle::Named);
  EXPECT_EQ(unit.file.items[2].fields_style, FieldsStyle::Unnamed);
  EXPECT_TRUE(unit.file.items[2].fields.empty());
  EXPECT_EQ(source_of(unit, unit.file.items[3].generics.where_clause), "where T : Copy");
}

// Variant A counts its doc comment and its attribute, giving 2. Field C's braces keep a trailing
// comma, and `r#D` is stored as "D".
TEST(Items, EnumVariants) {
  ParsedFile f = parsed(
      "pub enum E<T> {\n"
      "  /// Unit.\n"
      "  #[kestrion_hidden] A,\n"
      "  B(u8, pub T),\n"
      "  C { x: f32, #[a] y: Option<T>, },\n"
      "  r#D,\n"
      "}\n");
  ASSERT_EQ(f.file.items.size(), 1u);
  const List<Variant>& v = f.file.items[0].variants;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].ident, "A");
  EXPECT_EQ(v[0].style, FieldsStyle::Unit);
  EXPECT_EQ(v[0].attrs.size(), 2u);
  EXPECT_EQ(v[1].ident, "B");
  EXPECT_EQ(v[1].style, FieldsStyle::Unnamed);
  ASSERT_EQ(v[1].fields.size(), 2u);
  EXPECT_EQ(type_text(f.buffer, v[1].fields[1].type), "T");
  EXPECT_EQ(v[1].fields[1].vis.kind, VisKind::Public);
  EXPECT_EQ(v[2].ident, "C");
  EXPECT_EQ(v[2].style, FieldsStyle::Named);
  ASSERT_EQ(v[2].fields.size(), 2u);
  EXPECT_EQ(v[2].fields[1].ident, "y");
  EXPECT_EQ(v[2].fields[1].attrs.size(), 1u);
  EXPECT_EQ(type_text(f.buffer, v[2].fields[1].type), "Option < T >");
  EXPECT_EQ(v[3].ident, "D");
  // No variant is written with `= expr`, so none may carry a discriminant.
  for (const Variant& variant : v) EXPECT_FALSE(variant.discriminant.has_value()) << variant.ident;
  // A variant's tokens stop at its closing brace and exclude the comma that separates it from the
  // next variant, though the trailing comma inside its braces stays.
  EXPECT_EQ(source_of(f, v[2].tokens), "C { x : f32 , # [a] y : Option < T >, }");

  // An enum with empty braces yields an empty variant list rather than an error.
  EXPECT_TRUE(parsed("enum E {}").file.items[0].variants.empty());
}

// A use tree written back in a compact form: `a::{b, c as d, e::*}`.
std::string use_text(const UseTree& t) {
  // Recursive rendering. A Path node holds its single continuation in children[0], and at() throws
  // if it is missing. A Group joins its children with ", " and writes no trailing comma. Example:
  // `a::{b, c as d}` is Path a, then Group [Name b, Rename c as d], read back as "a::{b, c as d}".
  switch (t.kind) {
    case UseTreeKind::Path:
      return std::string(t.ident) + "::" + use_text(t.children.at(0));
    case UseTreeKind::Name:
      return std::string(t.ident);
    case UseTreeKind::Rename:
      return std::string(t.ident) + " as " + std::string(t.rename);
    case UseTreeKind::Glob:
      return "*";
    case UseTreeKind::Group: {
      std::string out = "{";
      for (std::size_t i = 0; i < t.children.size(); ++i) {
        if (i > 0) out += ", ";
        out += use_text(t.children[i]);
      }
      return out + "}";
    }
  }
  // Reached only for a kind outside the switch; "?" then fails the comparison.
  return "?";
}

// The expected trees drop trailing commas inside groups, keep `self`, `super` and `_` as ordinary
// names, and strip `r#` from raw identifiers.
TEST(Items, UseTrees) {
  struct Case {
    std::string src;
    std::string tree;
  };
  const std::vector<Case> cases = {
      {"use a;", "a"},
      {"use a::b::C;", "a::b::C"},
      {"use ::std::fmt;", "::std::fmt"},
      {"use a as b;", "a as b"},
      {"use a::Trait as _;", "a::Trait as _"},
      {"use a::*;", "a::*"},
      {"use *;", "*"},
      {"use ::*;", "::*"},
      {"use a::{};", "a::{}"},
      {"use {a, b};", "{a, b}"},
      {"use ::{a, b::c};", "::{a, b::c}"},
      {"use crate::m::{self, A as B, c::*, d::{e, f,},};", "crate::m::{self, A as B, c::*, d::{e, f}}"},
      {"use self::a; ", "self::a"},
      {"use super::super::a;", "super::super::a"},
      {"use r#type::r#struct as r#fn;", "type::struct as fn"},
      {"use a::{self as b};", "a::{self as b}"},
      // 2015 allowed a leading `::` inside a group.
      {"use a::{::b, c};", "a::{b, c}"},
  };
  for (const Case& c : cases) {
    ParsedFile f = parsed(c.src);
    ASSERT_EQ(f.file.items.size(), 1u) << c.src;
    const Item& item = f.file.items[0];
    // A leading `::` is recorded on the item as leading_colon and not in the tree, so the test
    // prepends it. `use ::*;` must therefore read back as "::*", and `use a::{::b, c}` as "a::{b,
    // c}".
    EXPECT_EQ((item.leading_colon ? "::" : "") + use_text(*item.use_tree), c.tree) << c.src;
  }
}

TEST(Items, ExternCrateRenames) {
  // The rename is empty without `as`, and `_` is stored as the literal rename "_"; with `self` the
  // ident is "self" and the alias goes in rename.
  ParsedFile f = parsed("extern crate a; extern crate b as c; extern crate d as _; extern crate self as e;");
  ASSERT_EQ(f.file.items.size(), 4u);
  EXPECT_EQ(f.file.items[0].rename, "");
  EXPECT_EQ(f.file.items[1].ident, "b");
  EXPECT_EQ(f.file.items[1].rename, "c");
  EXPECT_EQ(f.file.items[2].rename, "_");
  EXPECT_EQ(f.file.items[3].ident, "self");
  EXPECT_EQ(f.file.items[3].rename, "e");
}

TEST(Items, ConstsAndStaticsWithoutInitializers) {
  // Without `= expr` the item keeps its type and has no expr. is_mut is set only by `static mut`,
  // so plain `static Z` reads false.
  ParsedFile f = parsed("const X: &str; static mut Y: [u8]; static Z: Vec<u8>;");
  ASSERT_EQ(f.file.items.size(), 3u);
  const Item& x = f.file.items[0];
  EXPECT_EQ(x.ident, "X");
  ASSERT_TRUE(x.type.has_value());
  EXPECT_EQ(type_text(f.buffer, *x.type), "& str");
  EXPECT_FALSE(x.expr.has_value());
  EXPECT_TRUE(f.file.items[1].is_mut);
  EXPECT_FALSE(f.file.items[2].is_mut);
  EXPECT_EQ(type_text(f.buffer, *f.file.items[2].type), "Vec < u8 >");
}

// Receivers: the first parameter of a method, in every form.
TEST(Items, Receivers) {
  struct Case {
    std::string receiver;
    bool by_ref;
    bool is_mut;
    bool pat_mut;
    std::string type;  // empty when the receiver has no explicit type
  };
  const std::vector<Case> cases = {
      {"self", false, false, false, ""},
      {"mut self", false, true, true, ""},
      {"&self", true, false, false, ""},
      {"&mut self", true, true, false, ""},
      {"&'a self", true, false, false, ""},
      {"&'a mut self", true, true, false, ""},
      {"self: Box<Self>", false, false, false, "Box < Self >"},
      {"mut self: Pin<&mut Self>", false, true, true, "Pin < & mut Self >"},
      {"self: &Rc<Self>", false, false, false, "& Rc < Self >"},
      {"#[a] &self", true, false, false, ""},
  };
  // Each receiver is tried both in an impl method with a body and in a trait method ending in `;`,
  // and both contexts must parse it the same way.
  for (const char* context : {"impl X { fn f(%) {} }", "trait X { fn f(%); }"}) {
    for (const Case& c : cases) {
      std::string src = context;
      // The `%` in the template is replaced by the receiver text, e.g. "impl X { fn f(&'a mut
      // self) {} }".
      src.replace(src.find('%'), 1, c.receiver);
      ParsedFile f = parsed(src);
      ASSERT_EQ(f.file.items.size(), 1u) << src;
      ASSERT_EQ(f.file.items[0].items.size(), 1u) << src;
      const Signature& sig = *f.file.items[0].items[0].sig;
      ASSERT_EQ(sig.inputs.size(), 1u) << src;
      const FnArg& arg = sig.inputs[0];
      EXPECT_TRUE(arg.is_receiver) << src;
      EXPECT_EQ(arg.receiver_ref, c.by_ref) << src;
      EXPECT_EQ(arg.receiver_mut, c.is_mut) << src;
      EXPECT_EQ(arg.pat.kind, PatKind::Ident) << src;
      EXPECT_EQ(arg.pat.ident, "self") << src;
      EXPECT_EQ(arg.pat.is_mut, c.pat_mut) << src;
      EXPECT_EQ(arg.type ? type_text(f.buffer, *arg.type) : "", c.type) << src;
      // The receiver's tokens span it as written, including a leading attribute such as `#[a]` and
      // any explicit type.
      EXPECT_EQ(source_of(f, arg.tokens), rendered(c.receiver)) << src;
    }
  }
}

// 2015 trait methods may leave their parameters unnamed.
TEST(Items, AnonymousTraitParameters) {
  // Each unnamed parameter starts differently: a plain path, `&`, `[`, `(` or `fn`. The parser
  // must take each one as a type with no pattern.
  ParsedFile f = parsed("trait T { fn f(&self, u8, &str, Vec<u8>, a::B, [u8], (u8, u8), fn(u8) -> u8); }");
  const Signature& sig = *f.file.items.at(0).items.at(0).sig;
  const std::vector<std::string> want = {"u8", "& str", "Vec < u8 >", "a :: B", "[u8]", "(u8 , u8)", "fn (u8) -> u8"};
  // The `&self` receiver is input 0, so there is one more input than expected types.
  ASSERT_EQ(sig.inputs.size(), want.size() + 1);
  EXPECT_TRUE(sig.inputs[0].is_receiver);
  for (std::size_t i = 0; i < want.size(); ++i) {
    const FnArg& arg = sig.inputs[i + 1];
    EXPECT_FALSE(arg.is_receiver);
    // An unnamed parameter gets a Wild pattern and keeps its type.
    EXPECT_EQ(arg.pat.kind, PatKind::Wild) << want[i];
    ASSERT_TRUE(arg.type.has_value());
    EXPECT_EQ(type_text(f.buffer, *arg.type), want[i]);
  }
}

TEST(Items, SignatureQualifiersAndOutput) {
  ParsedFile f = parsed(
      "const fn a() {}\n"
      "async fn b() -> u8 {}\n"
      "unsafe extern fn c();\n"
      "pub const async unsafe extern \"system\" fn d<'a, T: Clone, const N: usize>() -> &'a [T] where T: Copy {}\n"
      "unsafe extern \"C\" { safe fn e(); pub unsafe fn g(...) -> !; }\n");
  ASSERT_EQ(f.file.items.size(), 5u);
  const Signature& a = *f.file.items[0].sig;
  EXPECT_TRUE(a.is_const);
  // `fn a()` has no `->`, so no output type is made up for it.
  EXPECT_FALSE(a.is_async || a.is_unsafe || a.has_abi || a.output.has_value());
  const Signature& b = *f.file.items[1].sig;
  EXPECT_TRUE(b.is_async);
  ASSERT_TRUE(b.output.has_value());
  EXPECT_EQ(type_text(f.buffer, *b.output), "u8");
  const Signature& c = *f.file.items[2].sig;
  EXPECT_TRUE(c.is_unsafe && c.has_abi);
  // `extern` without an ABI string sets has_abi but leaves abi empty; `d` below shows the abi text
  // keeps its quotes.
  EXPECT_EQ(c.abi, "");
  const Signature& d = *f.file.items[3].sig;
  EXPECT_TRUE(d.is_const && d.is_async && d.is_unsafe && d.has_abi);
  EXPECT_EQ(d.abi, "\"system\"");
  EXPECT_EQ(d.ident, "d");
  ASSERT_EQ(d.generics.params.size(), 3u);
  EXPECT_EQ(d.generics.params[0].kind, GenericParamKind::Lifetime);
  EXPECT_EQ(d.generics.params[0].ident, "a");
  EXPECT_EQ(d.generics.params[1].kind, GenericParamKind::Type);
  EXPECT_EQ(d.generics.params[1].ident, "T");
  EXPECT_EQ(d.generics.params[2].kind, GenericParamKind::Const);
  EXPECT_EQ(d.generics.params[2].ident, "N");
  EXPECT_EQ(source_of(f, d.generics.where_clause), "where T : Copy");
  EXPECT_EQ(type_text(f.buffer, *d.output), "& 'a [T]");
  // The visibility belongs to the item, so the signature's tokens exclude `pub`.
  EXPECT_EQ(source_of(f, d.tokens).find("pub"), std::string::npos);  // the signature starts at `const`

  const List<Item>& foreign = f.file.items[4].items;
  ASSERT_EQ(foreign.size(), 2u);
  // Inside an extern block `safe` sets is_safe and not is_unsafe. In `g`, `...` sets variadic
  // without becoming an input, and `!` parses as a return type.
  EXPECT_TRUE(foreign[0].sig->is_safe);
  EXPECT_FALSE(foreign[0].sig->is_unsafe);
  EXPECT_TRUE(foreign[1].sig->is_unsafe);
  EXPECT_TRUE(foreign[1].sig->variadic);
  EXPECT_TRUE(foreign[1].sig->inputs.empty());
  EXPECT_EQ(type_text(f.buffer, *foreign[1].sig->output), "!");
}

// The parameter list ends in a trailing comma before `>` and mixes lifetime bounds, `?Sized`, type
// defaults and const defaults, including one in braces. None of these may split or merge
// parameters.
TEST(Items, GenericParameters) {
  ParsedFile f = parsed(
      "struct S<'a: 'b + 'c, 'b, #[may_dangle] T: ?Sized + Clone = u8, U = Vec<T>, const N: usize = 3, "
      "const M: bool = { true },>(T);");
  const List<GenericParam>& params = f.file.items.at(0).generics.params;
  ASSERT_EQ(params.size(), 6u);
  const std::vector<std::pair<GenericParamKind, std::string>> want = {
      {GenericParamKind::Lifetime, "a"}, {GenericParamKind::Lifetime, "b"}, {GenericParamKind::Type, "T"},
      {GenericParamKind::Type, "U"},     {GenericParamKind::Const, "N"},    {GenericParamKind::Const, "M"},
  };
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(params[i].kind, want[i].first) << i;
    EXPECT_EQ(params[i].ident, want[i].second) << i;
  }
  ASSERT_EQ(params[2].attrs.size(), 1u);
  EXPECT_EQ(path_text(params[2].attrs[0].path), "may_dangle");
  // A parameter's tokens start at its attribute and run through its default, stopping before the
  // separating comma.
  EXPECT_EQ(source_of(f, params[2].tokens), "# [may_dangle] T : ? Sized + Clone = u8");
}

TEST(Items, TraitsImplsAndTheirItems) {
  ParsedFile f = parsed(
      "pub trait A<T>: B + Send where Self: Sized {\n"
      "  type Item: Clone = u8;\n"
      "  const C: u8;\n"
      "  fn f(&self) -> u8;\n"
      "  fn g(&self) {}\n"
      "  m!();\n"
      "}\n"
      "impl<'a, T: Clone> crate::A<T> for Wrapper<'a, T> where T: Copy {\n"
      "  type Item = u8;\n"
      "  default fn f(&self) -> u8 {}\n"
      "}\n"
      "impl<T> !Send for X<T> {}\n"
      "impl <T as A>::B {}\n"
      "impl const Tr for X {}\n"
      "impl dyn Tr + Send {}\n");
  // Six items: one trait and five impls. The trait's macro invocation `m!();` is one of its five
  // items, not a top-level one.
  ASSERT_EQ(f.file.items.size(), 6u);
  const Item& trait = f.file.items[0];
  EXPECT_EQ(trait.kind, ItemKind::Trait);
  ASSERT_EQ(trait.items.size(), 5u);
  EXPECT_EQ(trait.items[0].kind, ItemKind::Type);
  EXPECT_EQ(type_text(f.buffer, *trait.items[0].type), "u8");
  EXPECT_EQ(trait.items[1].kind, ItemKind::Const);
  EXPECT_EQ(trait.items[2].kind, ItemKind::Fn);
  EXPECT_EQ(trait.items[3].kind, ItemKind::Fn);
  EXPECT_EQ(trait.items[4].kind, ItemKind::Macro);
  EXPECT_EQ(source_of(f, trait.generics.where_clause), "where Self : Sized");

  const Item& impl = f.file.items[1];
  EXPECT_EQ(impl.kind, ItemKind::Impl);
  ASSERT_EQ(impl.generics.params.size(), 2u);
  ASSERT_TRUE(impl.trait_path.has_value());
  // path_text of the trait path omits the generic arguments `<T>`.
  EXPECT_EQ(path_text(*impl.trait_path), "crate::A");
  EXPECT_EQ(type_text(f.buffer, *impl.type), "Wrapper < 'a , T >");
  ASSERT_EQ(impl.items.size(), 2u);
  // `default fn f` parses as an impl item named f, after the associated type.
  EXPECT_EQ(impl.items[1].ident, "f");

  // In the negative impl the trait path reads "Send" without the `!`.
  EXPECT_EQ(path_text(*f.file.items[2].trait_path), "Send");
  EXPECT_EQ(type_text(f.buffer, *f.file.items[2].type), "X < T >");
  // `impl <T as A>::B` has no generics: the `<` starts a qualified path.
  EXPECT_TRUE(f.file.items[3].generics.params.empty());
  EXPECT_FALSE(f.file.items[3].trait_path.has_value());
  EXPECT_EQ(type_text(f.buffer, *f.file.items[3].type), "< T as A > :: B");
  // In `impl const Tr for X` the `const` is not part of the trait path. Item 5 has no `for`, so
  // its `dyn Tr + Send` is the self type, a trait object.
  EXPECT_EQ(path_text(*f.file.items[4].trait_path), "Tr");
  EXPECT_EQ(f.file.items[5].type->kind, TypeKind::TraitObject);
}

TEST(Items, MacrosInItemPosition) {
  ParsedFile f = parsed(
      "macro_rules! m { ($x:expr) => { struct S; }; }\n"
      "m! { struct T; }\n"
      "a::b!(x y z);\n"
      "c![];\n"
      "struct After;\n");
  ASSERT_EQ(f.file.items.size(), 5u);
  const Item& rules = f.file.items[0];
  EXPECT_EQ(rules.ident, "m");
  // For macro items the macro path is stored in trait_path: "macro_rules" for the definition,
  // whose name goes in ident. For the invocations below the path is there and the ident is empty.
  EXPECT_EQ(path_text(*rules.trait_path), "macro_rules");
  // Macro bodies are not parsed: the `struct` inside is no item.
  EXPECT_TRUE(rules.items.empty());
  EXPECT_EQ(path_text(*f.file.items[1].trait_path), "m");
  EXPECT_EQ(path_text(*f.file.items[2].trait_path), "a::b");
  // An invocation with parentheses includes its trailing `;` in its tokens.
  EXPECT_EQ(source_of(f, f.file.items[2].tokens), "a :: b ! (x y z) ;");
  // The struct after the brace, parenthesis and bracket invocations still parses, so each
  // invocation ended where it should.
  EXPECT_EQ(f.file.items[4].ident, "After");
}

TEST(Items, VariadicsInExternBlocks) {
  ParsedFile f = parsed(
      "extern \"C\" { fn a(...); fn b(...,); fn printf(fmt: *const c_char, ...) -> c_int; "
      "fn named(n: u8, args: ...); fn attributed(#[a] x: u8, #[b] ...); }");
  const List<Item>& fns = f.file.items.at(0).items;
  // `...` sets variadic but adds no input, whether it stands alone, has a trailing comma, is named
  // (`args: ...`) or carries an attribute. That gives these input counts of 0, 0, 1, 1, 1.
  const std::vector<std::size_t> inputs = {0, 0, 1, 1, 1};
  ASSERT_EQ(fns.size(), inputs.size());
  for (std::size_t i = 0; i < fns.size(); ++i) {
    EXPECT_TRUE(fns[i].sig->variadic) << fns[i].ident;
    EXPECT_EQ(fns[i].sig->inputs.size(), inputs[i]) << fns[i].ident;
  }
  EXPECT_EQ(fns[2].sig->inputs[0].pat.ident, "fmt");
  EXPECT_EQ(type_text(f.buffer, *fns[2].sig->inputs[0].type), "* const c_char");
  EXPECT_EQ(type_text(f.buffer, *fns[2].sig->output), "c_int");
  // `...` must come last; a parameter after it fails at the expected closing parenthesis.
  EXPECT_EQ(first_error("extern \"C\" { fn f(a: u8, ..., b: u8); }").message, "expected `)`");
}

TEST(Items, ReceiverThenParameters) {
  // A receiver with a lifetime and mut is followed by a mut binding, a `ref` binding and a tuple
  // pattern; only the first input may be a receiver.
  ParsedFile f = parsed("impl X { fn f(&'a mut self, mut a: u8, ref b: &str, (c, d): (u8, u8)) {} }");
  const List<FnArg>& inputs = f.file.items.at(0).items.at(0).sig->inputs;
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_TRUE(inputs[0].is_receiver);
  EXPECT_EQ(source_of(f, inputs[0].tokens), "&'a mut self");
  for (std::size_t i = 1; i < inputs.size(); ++i) EXPECT_FALSE(inputs[i].is_receiver) << i;
  EXPECT_EQ(inputs[1].pat.ident, "a");
  EXPECT_TRUE(inputs[1].pat.is_mut);
  EXPECT_EQ(inputs[2].pat.ident, "b");
  EXPECT_TRUE(inputs[2].pat.by_ref);
  EXPECT_EQ(type_text(f.buffer, *inputs[2].type), "& str");
  EXPECT_EQ(inputs[3].pat.kind, PatKind::Tuple);
  EXPECT_EQ(type_text(f.buffer, *inputs[3].type), "(u8 , u8)");
  // `self` after the first parameter is a pattern, and a path starting with `self` is too.
  EXPECT_EQ(first_error("impl X { fn f(a: u8, self) {} }").message, "unexpected end of input, expected `:`");
  // `self::A` is a path pattern, not a receiver, even in first position.
  ParsedFile path = parsed("impl X { fn f(self::A: u8) {} }");
  EXPECT_FALSE(path.file.items.at(0).items.at(0).sig->inputs.at(0).is_receiver);
}

TEST(Items, ConstsAndStaticsWithInitializers) {
  // `const _` keeps "_" as its ident, and each initializer is parsed as an expression of the kind
  // its text shows: tuple, literal and reference.
  ParsedFile f = parsed("const _: () = (); pub const MAX: u32 = 10; static mut S: &[u8] = &[1, 2];");
  ASSERT_EQ(f.file.items.size(), 3u);
  EXPECT_EQ(f.file.items[0].kind, ItemKind::Const);
  EXPECT_EQ(f.file.items[0].ident, "_");
  ASSERT_TRUE(f.file.items[0].expr.has_value());
  EXPECT_EQ(f.file.items[0].expr->kind, ExprKind::Tuple);
  EXPECT_EQ(f.file.items[1].expr->kind, ExprKind::Lit);
  const Item& s = f.file.items[2];
  EXPECT_TRUE(s.is_mut);
  EXPECT_EQ(type_text(f.buffer, *s.type), "& [u8]");
  ASSERT_TRUE(s.expr.has_value());
  EXPECT_EQ(s.expr->kind, ExprKind::Reference);
  EXPECT_EQ(source_of(f, s.expr->tokens), "& [1 , 2]");
}

// Blocks may stand in types and discriminants too; the items declared in them belong to the item
// that holds the block, wherever it stands.
TEST(Items, ItemsDeclaredInBlocksBelongToTheirItem) {
  ParsedFile f = parsed(
      "enum E { A = { struct InDiscriminant; 1 } }\n"
      "struct S { a: [u8; { const N: usize = 2; N }] }\n"
      "fn f(a: [u8; { fn in_param() {} 1 }]) -> [u8; { struct InOutput; 1 }] {}\n"
      "type T = X<{ enum InConstArg {} 1 }>;\n"
      "mod m { struct Inner([u8; { struct Deep; 1 }]); }\n");
  ASSERT_EQ(f.file.items.size(), 5u);
  // Collects the identifiers of a list of items in source order.
  auto idents = [](const List<Item>& items) {
    std::vector<std::string> out;
    for (const Item& item : items) out.emplace_back(item.ident);
    return out;
  };
  EXPECT_EQ(idents(f.file.items[0].items), std::vector<std::string>{"InDiscriminant"});
  EXPECT_EQ(idents(f.file.items[1].items), std::vector<std::string>{"N"});
  // Items declared in the parameter type and in the return type both go to the function, in source
  // order.
  EXPECT_EQ(idents(f.file.items[2].items), (std::vector<std::string>{"in_param", "InOutput"}));
  EXPECT_EQ(idents(f.file.items[3].items), std::vector<std::string>{"InConstArg"});
  const Item& m = f.file.items[4];
  EXPECT_EQ(idents(m.items), std::vector<std::string>{"Inner"});
  // `Deep` sits in a block in Inner's field type, so it belongs to Inner, not to the enclosing
  // module.
  EXPECT_EQ(idents(m.items[0].items), std::vector<std::string>{"Deep"});
}

}  // namespace
}  // namespace syntax
