// Paths in types: segments, leading `::`, qualified selves, angle and parenthesised arguments, and
// the kinds of generic arguments; simple paths in attributes and visibilities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

const Path& aliased_path(const ParsedFile& f) {
  const Type& t = *f.file.items.at(0).type;
  EXPECT_EQ(t.kind, TypeKind::Path);
  return t.path;
}

// Each case is aliased as `type T = <src>;` and its path is read back. Segment names keep only the
// identifier. In `Vec::<u8>::Iter` the `<u8>` belongs to the `Vec` segment, so there are two
// segments, not three. `r#type` is stored as "type".
TEST(Paths, SegmentsAndLeadingColon) {
  struct Case {
    std::string src;
    bool leading_colon;
    std::vector<std::string> segments;
  };
  const std::vector<Case> cases = {
      {"u8", false, {"u8"}},
      {"::std::vec::Vec<u8>", true, {"std", "vec", "Vec"}},
      {"crate::a::B", false, {"crate", "a", "B"}},
      {"self::A", false, {"self", "A"}},
      {"super::super::A", false, {"super", "super", "A"}},
      {"Self::Item", false, {"Self", "Item"}},
      {"r#type::r#struct", false, {"type", "struct"}},
      {"Vec::<u8>::Iter", false, {"Vec", "Iter"}},
      {"a::b<c::d>::e", false, {"a", "b", "e"}},
  };
  for (const Case& c : cases) {
    ParsedFile f = parsed("type T = " + c.src + ";");
    const Path& path = aliased_path(f);
    EXPECT_EQ(path.leading_colon, c.leading_colon) << c.src;
    ASSERT_EQ(path.segments.size(), c.segments.size()) << c.src;
    // The size was asserted on the line above, so indexing `c.segments` with the path's indices
    // stays in range.
    for (std::size_t i = 0; i < c.segments.size(); ++i) EXPECT_EQ(path.segments[i].ident, c.segments[i]) << c.src;
    EXPECT_FALSE(path.qself) << c.src;
    // The path's token range must span the whole alias target, leading `::` and arguments
    // included. Both sides are rendered with the same spacing rule, so source spacing does not
    // matter.
    EXPECT_EQ(source_of(f, path.tokens), rendered(c.src)) << c.src;
  }
}

// For `<Q as Trait>::Rest`, `qself` holds `Q`. The path's segments are the trait's segments
// followed by the rest, and the trait path's leading `::` is kept.
TEST(Paths, QualifiedSelf) {
  ParsedFile f = parsed("type T = <Vec<u8> as ::core::iter::IntoIterator>::IntoIter;");
  const Path& path = aliased_path(f);
  ASSERT_TRUE(path.qself);
  // `type_text` puts single spaces between grammar units, so `Vec<u8>` reads "Vec < u8 >".
  EXPECT_EQ(type_text(f.buffer, *path.qself), "Vec < u8 >");
  // The trait's segments come first, then the rest.
  EXPECT_EQ(path_text(path), "::core::iter::IntoIterator::IntoIter");

  // Without `as` there is no trait, so the segments are only what follows `>::`. Here the
  // qualified self is the slice type `[u8]`.
  ParsedFile bare = parsed("type T = <[u8]>::Output;");
  const Path& bare_path = aliased_path(bare);
  ASSERT_TRUE(bare_path.qself);
  EXPECT_EQ(bare_path.qself->kind, TypeKind::Slice);
  EXPECT_EQ(path_text(bare_path), "Output");
}

// One angle-bracketed list holds every argument kind. The table gives, in source order, the kind,
// the associated name for the `Name = ...` and `Name: ...` forms, the type text where there is a
// type, and the text of the argument's whole token span.
TEST(Paths, GenericArgumentKinds) {
  ParsedFile f = parsed(
      "type T = X<'a, u8, Vec<u8>, 3, -1, { N + 1 }, true, Item = u8, N = 3, Item: Clone + Send, "
      "Assoc<'b> = &'b u8, [u8; 0]>;");
  const PathSegment& seg = aliased_path(f).segments.at(0);
  EXPECT_EQ(seg.args_kind, PathArgsKind::Angle);
  struct Want {
    GenericArgKind kind;
    std::string ident;
    std::string type;  // the type's text for Type and AssocType
    std::string tokens;
  };
  const std::vector<Want> want = {
      {GenericArgKind::Lifetime, "", "", "'a"},
      {GenericArgKind::Type, "", "u8", "u8"},
      {GenericArgKind::Type, "", "Vec < u8 >", "Vec < u8 >"},
      {GenericArgKind::Const, "", "", "3"},
      {GenericArgKind::Const, "", "", "- 1"},
      {GenericArgKind::Const, "", "", "{ N + 1 }"},
      {GenericArgKind::Const, "", "", "true"},
      {GenericArgKind::AssocType, "Item", "u8", "Item = u8"},
      {GenericArgKind::AssocConst, "N", "", "N = 3"},
      {GenericArgKind::Constraint, "Item", "", "Item : Clone + Send"},
      {GenericArgKind::AssocType, "Assoc", "& 'b u8", "Assoc < 'b > = & 'b u8"},
      {GenericArgKind::Type, "", "[u8 ; 0]", "[u8 ; 0]"},
  };
  // Asserted, not expected, so the loop below never indexes past the end of `seg.args`.
  ASSERT_EQ(seg.args.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const GenericArg& arg = seg.args[i];
    // The kinds are compared as ints, so a mismatch prints the numeric enumerator values.
    EXPECT_EQ(static_cast<int>(arg.kind), static_cast<int>(want[i].kind)) << i;
    EXPECT_EQ(arg.ident, want[i].ident) << i;
    // Only Type and AssocType carry a type. For AssocType it is the right side of `=`: `Assoc<'b>
    // = &'b u8` gives "& 'b u8", and `Assoc`'s own `<'b>` appears only in the whole-span text.
    if (arg.kind == GenericArgKind::Type || arg.kind == GenericArgKind::AssocType) {
      EXPECT_EQ(type_text(f.buffer, arg.type), want[i].type) << i;
    }
    // A Type holding nothing but a token range lets `type_text` render any argument's full span.
    // For example, the constraint renders as "Item : Clone + Send".
    Type whole;
    whole.tokens = arg.tokens;
    EXPECT_EQ(type_text(f.buffer, whole), want[i].tokens) << i;
  }
}

TEST(Paths, ParenthesisedArguments) {
  ParsedFile f = parsed("type T = Box<dyn FnMut(u8, &str) -> Option<u8>>; type U = Fn(); type V = Fn(u8,);");
  // The boxed argument is a trait-object type. The parenthesised `FnMut(...)` inside it is checked
  // only through its rendered text.
  const PathSegment& boxed = aliased_path(f).segments.at(0);
  ASSERT_EQ(boxed.args.size(), 1u);
  // `dyn FnMut(...)`: the trait object's bound is not kept as a path, so read it from the tokens.
  EXPECT_EQ(type_text(f.buffer, boxed.args[0].type), "dyn FnMut (u8 , & str) -> Option < u8 >");

  // Items 1 and 2 are `U` and `V`. `Fn()` is a Paren segment with no arguments. `Fn(u8,)` with a
  // trailing comma still yields exactly one argument.
  const PathSegment& fn = f.file.items.at(1).type->path.segments.at(0);
  EXPECT_EQ(fn.args_kind, PathArgsKind::Paren);
  EXPECT_TRUE(fn.args.empty());
  EXPECT_EQ(source_of(f, fn.tokens), "Fn ()");
  const PathSegment& one = f.file.items.at(2).type->path.segments.at(0);
  ASSERT_EQ(one.args.size(), 1u);

  ParsedFile g = parsed("type T = FnMut(u8, &str) -> Option<u8>;");
  const PathSegment& seg = aliased_path(g).segments.at(0);
  EXPECT_EQ(seg.args_kind, PathArgsKind::Paren);
  ASSERT_EQ(seg.args.size(), 2u);
  EXPECT_EQ(type_text(g.buffer, seg.args[1].type), "& str");
  // The output type is read but not kept; the segment's tokens take it in.
  EXPECT_EQ(source_of(g, seg.tokens), "FnMut (u8 , & str) -> Option < u8 >");
}

// Attribute paths and the `in` path of a restricted visibility are simple paths: the leading `::`
// is kept, and `r#type` is stored as "type".
TEST(Paths, SimplePathsInAttributesAndVisibilities) {
  ParsedFile f = parsed("#[::a::b::c] #[r#type] #[self::x] pub(in crate::m) struct S;");
  const Item& s = f.file.items.at(0);
  ASSERT_EQ(s.attrs.size(), 3u);
  EXPECT_EQ(path_text(s.attrs[0].path), "::a::b::c");
  EXPECT_TRUE(s.attrs[0].path.leading_colon);
  EXPECT_EQ(path_text(s.attrs[1].path), "type");
  EXPECT_EQ(path_text(s.attrs[2].path), "self::x");
  EXPECT_EQ(s.vis.kind, VisKind::Restricted);
}

TEST(Paths, ParsePathListOverATokenRange) {
  ParsedFile f = parsed("#[derive(Debug, ::serde::Serialize, crate::X,)] struct S;");
  const Attribute& derive = f.file.items.at(0).attrs.at(0);
  // The inside of the parentheses.
  TokenRange inside{derive.args.begin + 1, derive.args.end - 1};
  Arena arena;
  std::vector<SimplePath> paths;
  // The caller supplies the arena and the output vector. The same arena is reused below for the
  // failing lists.
  std::optional<SyntaxError> err = parse_path_list(f.buffer, inside, arena, paths);
  ASSERT_FALSE(err.has_value()) << err->message;
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(path_text(paths[0]), "Debug");
  EXPECT_EQ(path_text(paths[1]), "::serde::Serialize");
  EXPECT_EQ(path_text(paths[2]), "crate::X");
  EXPECT_EQ(source_of(f, paths[1].tokens), ":: serde :: Serialize");

  // One item carries three malformed derive lists, in the order of `messages`: a missing comma, a
  // path ending in `::` inside the parentheses, and a literal where a name must be.
  ParsedFile bad = parsed("#[derive(Debug Clone)] #[derive(a::)] #[derive(1)] struct S;");
  const List<Attribute>& attrs = bad.file.items.at(0).attrs;
  const std::vector<std::string> messages = {"expected `,`", "unexpected end of input, expected identifier",
                                             "expected identifier"};
  for (std::size_t i = 0; i < messages.size(); ++i) {
    TokenRange range{attrs[i].args.begin + 1, attrs[i].args.end - 1};
    // `paths` is passed again without being cleared. Only the returned error is checked, not what
    // the vector holds afterwards.
    err = parse_path_list(bad.buffer, range, arena, paths);
    ASSERT_TRUE(err.has_value()) << i;
    EXPECT_EQ(err->message, messages[i]) << i;
  }
}

}  // namespace
}  // namespace syntax
