// The type grammar: each form's kind and parts, and its type text (grammar units separated by
// single spaces, whatever the source spacing; a macro body keeps its source adjacency).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

// The aliased type of `type T = <src>;`.
struct AliasedType {
  // The parse result is owned here. `type()` returns a reference into it, so an AliasedType must
  // outlive any Type reference taken from it.
  ParsedFile file;
  const Type& type() const { return *file.file.items.at(0).type; }
  std::string text() const { return type_text(file.buffer, type()); }
};

AliasedType aliased(const std::string& src) {
  // `type T = ` is prepended so the text under test is the alias target of the file's only item.
  AliasedType out{parsed("type T = " + src + ";")};
  EXPECT_EQ(out.file.file.items.size(), 1u) << src;
  // The `||` short-circuit keeps `items[0]` from being read when the parse produced no items.
  EXPECT_TRUE(out.file.file.items.empty() || out.file.file.items[0].type.has_value()) << src;
  return out;
}

// The expected text ignores source spacing: `Vec< Vec <u8> >` and `& & T` render the same as their
// compact forms. `(u8)` is Paren while `(u8,)` is Tuple. A bare bound list is TraitObject, and
// `dyn` alone or followed by `::` is a path.
TEST(Types, KindAndText) {
  struct Case {
    std::string src;
    TypeKind kind;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"u8", TypeKind::Path, "u8"},
      {"Vec<Vec<u8>>", TypeKind::Path, "Vec < Vec < u8 > >"},
      {"Vec< Vec <u8> >", TypeKind::Path, "Vec < Vec < u8 > >"},
      {"Cow<'a, str>", TypeKind::Path, "Cow < 'a , str >"},
      {"::std::vec::Vec<u8>", TypeKind::Path, ":: std :: vec :: Vec < u8 >"},
      {"Vec::<u8>", TypeKind::Path, "Vec :: < u8 >"},
      {"<T as Trait>::Assoc", TypeKind::Path, "< T as Trait > :: Assoc"},
      {"<Vec<u8> as IntoIterator>::IntoIter", TypeKind::Path, "< Vec < u8 > as IntoIterator > :: IntoIter"},
      {"<T>::Assoc", TypeKind::Path, "< T > :: Assoc"},
      {"r#type::r#struct", TypeKind::Path, "r#type :: r#struct"},
      {"Self", TypeKind::Path, "Self"},
      {"crate::a::B", TypeKind::Path, "crate :: a :: B"},
      {"Foo<N = 3, Item: Clone, { 1 }, -1, true, 'static>", TypeKind::Path,
       "Foo < N = 3 , Item : Clone , { 1 } , - 1 , true , 'static >"},
      {"Fn(u8, &str) -> Vec<u8>", TypeKind::Path, "Fn (u8 , & str) -> Vec < u8 >"},
      {"&&T", TypeKind::Reference, "& & T"},
      {"& & T", TypeKind::Reference, "& & T"},
      {"&'a mut dyn Write", TypeKind::Reference, "& 'a mut dyn Write"},
      {"&'static str", TypeKind::Reference, "& 'static str"},
      {"*const *mut [u8]", TypeKind::Pointer, "* const * mut [u8]"},
      {"[u8]", TypeKind::Slice, "[u8]"},
      {"[ Vec<u8> ]", TypeKind::Slice, "[Vec < u8 >]"},
      {"[u8; 4]", TypeKind::Array, "[u8 ; 4]"},
      {"&'a [u8; 4]", TypeKind::Reference, "& 'a [u8 ; 4]"},
      {"[[u8; N * 2]; { M }]", TypeKind::Array, "[[u8 ; N * 2] ; { M }]"},
      {"()", TypeKind::Tuple, "()"},
      {"(u8,)", TypeKind::Tuple, "(u8 ,)"},
      {"(A, (B,), ())", TypeKind::Tuple, "(A , (B ,) , ())"},
      {"(u8)", TypeKind::Paren, "(u8)"},
      {"!", TypeKind::Never, "!"},
      {"_", TypeKind::Infer, "_"},
      {"fn(u8) -> u8", TypeKind::FnPtr, "fn (u8) -> u8"},
      {"fn()", TypeKind::FnPtr, "fn ()"},
      {"unsafe extern \"C\" fn(x: u8, ...) -> !", TypeKind::FnPtr, "unsafe extern \"C\" fn (x : u8 , ...) -> !"},
      {"for<'a> fn(&'a u8) -> &'a u8", TypeKind::FnPtr, "for < 'a > fn (& 'a u8) -> & 'a u8"},
      {"extern fn(_: u8)", TypeKind::FnPtr, "extern fn (_ : u8)"},
      {"impl Iterator<Item = u8> + 'a", TypeKind::ImplTrait, "impl Iterator < Item = u8 > + 'a"},
      {"impl Fn() -> u8 + Send", TypeKind::ImplTrait, "impl Fn () -> u8 + Send"},
      {"dyn Fn(u8) -> u8 + Send + 'static", TypeKind::TraitObject, "dyn Fn (u8) -> u8 + Send + 'static"},
      {"dyn for<'a> Fn(&'a u8)", TypeKind::TraitObject, "dyn for < 'a > Fn (& 'a u8)"},
      {"dyn ?Sized + Send", TypeKind::TraitObject, "dyn ? Sized + Send"},
      {"dyn (Trait) + Send", TypeKind::TraitObject, "dyn (Trait) + Send"},
      {"(dyn A + Send)", TypeKind::Paren, "(dyn A + Send)"},
      {"(Trait) + Send", TypeKind::TraitObject, "(Trait) + Send"},
      // 2015: a bare trait object, and `dyn` as an ordinary name.
      {"Error + Send + 'static", TypeKind::TraitObject, "Error + Send + 'static"},
      {"'a + Trait", TypeKind::TraitObject, "'a + Trait"},
      {"dyn::Thing", TypeKind::Path, "dyn :: Thing"},
      {"dyn", TypeKind::Path, "dyn"},
      {"for<'a> Trait<'a>", TypeKind::TraitObject, "for < 'a > Trait < 'a >"},
      // A macro's body keeps its source adjacency: joint punctuation stays together.
      {"m!(a::b=>c ,d)", TypeKind::Macro, "m ! (a :: b => c , d)"},
      {"m! { a :: b }", TypeKind::Macro, "m ! { a :: b }"},
      {"a::m![x..=y]", TypeKind::Macro, "a :: m ! [x ..= y]"},
  };
  for (const Case& c : cases) {
    AliasedType t = aliased(c.src);
    // When the parse gave no item, `aliased` has already recorded the failure. Skipping here keeps
    // `type()` from indexing an empty list.
    if (!t.file.file.items.empty()) {
      EXPECT_EQ(static_cast<int>(t.type().kind), static_cast<int>(c.kind)) << c.src;
      EXPECT_EQ(t.text(), c.text) << c.src;
    }
  }
}

// A reference or pointer keeps its pointee as `elems[0]`, and `is_mut` comes only from `mut`. A
// tuple keeps one element per member and a unit tuple none. A slice, array or parenthesised type
// keeps its inner type as `elems[0]`.
TEST(Types, ElementsOfCompoundTypes) {
  AliasedType r = aliased("&'a mut Vec<u8>");
  EXPECT_TRUE(r.type().is_mut);
  ASSERT_EQ(r.type().elems.size(), 1u);
  EXPECT_EQ(type_text(r.file.buffer, r.type().elems[0]), "Vec < u8 >");
  EXPECT_FALSE(aliased("&u8").type().is_mut);
  EXPECT_TRUE(aliased("*mut u8").type().is_mut);
  EXPECT_FALSE(aliased("*const u8").type().is_mut);

  AliasedType tuple = aliased("(u8, &str, (bool,))");
  ASSERT_EQ(tuple.type().elems.size(), 3u);
  EXPECT_EQ(type_text(tuple.file.buffer, tuple.type().elems[1]), "& str");
  EXPECT_EQ(tuple.type().elems[2].kind, TypeKind::Tuple);
  EXPECT_TRUE(aliased("()").type().elems.empty());

  AliasedType slice = aliased("[Option<u8>]");
  ASSERT_EQ(slice.type().elems.size(), 1u);
  EXPECT_EQ(slice.type().elems[0].path.segments.at(0).ident, "Option");
  AliasedType array = aliased("[Vec<u8>; N + 1]");
  ASSERT_EQ(array.type().elems.size(), 1u);
  EXPECT_EQ(type_text(array.file.buffer, array.type().elems[0]), "Vec < u8 >");
  // `len()` is the token range of an array's length, rendered here with source adjacency. A slice
  // has no length, so its range is empty.
  EXPECT_EQ(source_of(array.file, array.type().len()), "N + 1");
  AliasedType nested = aliased("[[u8; 2]; { N * 2 }]");
  EXPECT_EQ(source_of(nested.file, nested.type().len()), "{ N * 2 }");
  // In `[[u8; 2]; { N * 2 }]` the outer length is the braced block, and the inner array's length
  // is "2".
  EXPECT_EQ(source_of(nested.file, nested.type().elems[0].len()), "2");
  EXPECT_TRUE(slice.type().len().empty());
  AliasedType paren = aliased("(u8)");
  ASSERT_EQ(paren.type().elems.size(), 1u);
  EXPECT_EQ(type_text(paren.file.buffer, paren.type().elems[0]), "u8");
}

// Every place that holds a type renders it alike.
TEST(Types, TextInEveryPosition) {
  // The same type rendering is checked for a struct field, a tuple-struct field, an enum variant
  // field, a method's `self` type and return type, and a static's type.
  ParsedFile f = parsed(
      "struct S { a: Vec<Vec<u8>> }\n"
      "struct P(Cow<'a, str>);\n"
      "enum E { V(fn(u8) -> u8) }\n"
      "impl S { fn f(self: Box<Self>) -> &&T {} }\n"
      "static X: ::std::vec::Vec<u8>;\n");
  ASSERT_EQ(f.file.items.size(), 5u);
  EXPECT_EQ(type_text(f.buffer, f.file.items[0].fields.at(0).type), "Vec < Vec < u8 > >");
  EXPECT_EQ(type_text(f.buffer, f.file.items[1].fields.at(0).type), "Cow < 'a , str >");
  EXPECT_EQ(type_text(f.buffer, f.file.items[2].variants.at(0).fields.at(0).type), "fn (u8) -> u8");
  // Item 3 is the impl block. Its first item is `f`, whose typed `self` counts as input 0.
  const Signature& sig = *f.file.items[3].items.at(0).sig;
  EXPECT_EQ(type_text(f.buffer, *sig.inputs.at(0).type), "Box < Self >");
  EXPECT_EQ(type_text(f.buffer, *sig.output), "& & T");
  EXPECT_EQ(type_text(f.buffer, *f.file.items[4].type), ":: std :: vec :: Vec < u8 >");
}

// `&dyn A + B` is not a type: after `&` a bound list needs parentheses.
TEST(Types, PlusBindsOnlyWhereBoundsMayContinue) {
  // Offset 16 is the `+`. After `&dyn A` the type ends, so `;` is expected. A function pointer's
  // return type stops before `+` the same way, while inside parentheses or generic arguments the
  // bound list continues.
  EXPECT_EQ(first_error("type T = &dyn A + B;").message, "expected `;`");
  EXPECT_EQ(first_error("type T = &dyn A + B;").offset, 16u);
  EXPECT_EQ(first_error("type T = fn() -> A + B;").message, "expected `;`");
  EXPECT_EQ(aliased("&(dyn A + B)").text(), "& (dyn A + B)");
  EXPECT_EQ(aliased("Box<dyn A + B>").text(), "Box < dyn A + B >");
}

}  // namespace
}  // namespace syntax
