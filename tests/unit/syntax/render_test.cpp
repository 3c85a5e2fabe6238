/*
 * Tests the rendering of lexed tokens back to text. `render_attribute` renders attributes built by
 * `attribute_at_start` the way the parser lays them out, `render_tokens` renders token ranges and
 * doc comments, and `type_text` renders types. The expected strings fix the spacing rule: tokens
 * are separated by single spaces, except that a delimiter group's contents sit against `(` and `[`
 * while braces are padded, and punctuation written adjacent in the source stays adjacent. For type
 * text, the glue flags the parser sets are set by hand before rendering.
 */
#include "syntax/render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/lexer.h"

namespace syntax {
namespace {

// A lex error is recorded as a test failure, but the buffer is still returned so the caller can go
// on.
TokenBuffer lexed(const std::string& src) {
  TokenBuffer b;
  std::optional<SyntaxError> err = lex(src, b);
  EXPECT_FALSE(err.has_value()) << src << ": " << (err ? err->message : "");
  return b;
}

// A range ending at this index leaves the buffer's last token out and covers every token before
// it.
std::uint32_t eof_index(const TokenBuffer& b) { return static_cast<std::uint32_t>(b.tokens.size() - 1); }

// Builds the attribute that starts the buffer as the parser would: `#`, optional `!`, then a
// bracket group holding a path (`::`-separated identifiers) and the list or name-value part.
Attribute attribute_at_start(const TokenBuffer& b, Arena& arena) {
  Attribute a;
  std::vector<std::string_view> segments;
  // Token 0 is `#`, so scanning starts at 1 to look for the inner-style `!`.
  std::uint32_t i = 1;
  if (b.tokens[i].kind == TokenKind::Punct && b.tokens[i].punct() == '!') {
    a.style = AttrStyle::Inner;
    ++i;
  }
  // The partner of `[` is its matching `]`. The attribute's range runs from `#` to one past `]`,
  // since the end is exclusive.
  std::uint32_t close = b.tokens[i].partner();
  a.tokens = {0, close + 1};
  ++i;
  a.path.tokens.begin = i;
  // The lexer produces `::` as two ':' tokens, so after finding one `:` the scan skips two. For
  // `#[::a::b]` (tokens `# [ : : a : : b ]`), the leading colons move `i` from 2 to 4, `a` is read
  // at 4, `b` at 7, and the path range becomes {2, 8}.
  auto at_colons = [&](std::uint32_t k) {
    return b.tokens[k].kind == TokenKind::Punct && b.tokens[k].punct() == ':';
  };
  if (at_colons(i)) {
    a.path.leading_colon = true;
    i += 2;
  }
  segments.push_back(b.text_of(i++));
  while (at_colons(i)) {
    i += 2;
    segments.push_back(b.text_of(i++));
  }
  a.path.segments = arena.list(segments.data(), segments.size());
  a.path.tokens.end = i;
  // After the path, an opening delimiter makes a list whose args include both delimiters.
  // Otherwise any tokens left before `]` are treated as `= value`, and args starts one past the
  // `=`. A bare path keeps the attribute's default form.
  if (b.tokens[i].kind == TokenKind::Open) {
    a.form = AttrForm::List;
    a.args = {i, b.tokens[i].partner() + 1};
  } else if (i < close) {
    a.form = AttrForm::NameValue;
    a.args = {i + 1, close};
  }
  return a;
}

// Spacing follows source adjacency. `max=10` becomes "max = 10", yet `#[a=-5]` gives "a =- 5"
// because `=` and `-` touch, while `min = -5` keeps "= - 5". Comments between tokens disappear.
TEST(Render, AttributesFollowTheSpacingRulePathIncluded) {
  struct Case {
    std::string src;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"#[kestrion_number(min = -5, max=10)]", "# [kestrion_number (min = - 5 , max = 10)]"},
      {"#![no_std]", "#! [no_std]"},
      {"#[doc = \"text\"]", "# [doc = \"text\"]"},
      {"#[ serde :: rename ( \"x\" ) ]", "# [serde :: rename (\"x\")]"},
      {"#[::a::b]", "# [:: a :: b]"},
      {"#[rustversion::not(beta)]", "# [rustversion :: not (beta)]"},
      {"#[a=-5]", "# [a =- 5]"},
      {"#[kestrion_default = f(1)]", "# [kestrion_default = f (1)]"},
      {"#[cfg_attr(feature = \"x\", derive(Debug, Clone))]", "# [cfg_attr (feature = \"x\" , derive (Debug , Clone))]"},
      {"#[a{}]", "# [a { }]"},
      {"#[a{x}]", "# [a { x }]"},
      {"#[a[x, y]]", "# [a [x , y]]"},
      {"#[a(x::y, r#type, 'a', 'b, 1_000u8, b\"x\", r#\"raw\"#)]",
       "# [a (x :: y , r#type , 'a' , 'b , 1_000u8 , b\"x\" , r#\"raw\"#)]"},
      {"#[a(x=>y, a..=b, &&c, &'d)]", "# [a (x => y , a ..= b , && c , &'d)]"},
      {"#[a(x /* comment */ = // comment\n y)]", "# [a (x = y)]"},
  };
  for (const Case& c : cases) {
    TokenBuffer b = lexed(c.src);
    Arena arena;
    EXPECT_EQ(render_attribute(b, attribute_at_start(b, arena)), c.text) << c.src;
  }
}

// A doc comment is one token and renders as a `doc` attribute. Quotes and backslashes in its text
// are escaped, `//!` gives `#!`, and a block doc's newline becomes `\n`. `render_tokens` renders
// the third comment the same way without any Attribute.
TEST(Render, DocCommentsRenderAsDocAttributes) {
  TokenBuffer b = lexed("/// Speed \"q\" \\ x\n//! inner\n/** a\n b */");
  Attribute a;
  a.is_doc_comment = true;
  a.form = AttrForm::NameValue;
  a.tokens = {0, 1};
  EXPECT_EQ(render_attribute(b, a), "# [doc = \" Speed \\\"q\\\" \\\\ x\"]");
  a.style = AttrStyle::Inner;
  a.tokens = {1, 2};
  EXPECT_EQ(render_attribute(b, a), "#! [doc = \" inner\"]");
  EXPECT_EQ(render_tokens(b, {2, 3}), "# [doc = \" a\\n b \"]");
}

// Parentheses and brackets hug their contents, so `f( ( ) )` gives "f (())", while braces are
// padded, so `{}` gives "{ }".
TEST(Render, TokenRanges) {
  struct Case {
    std::string src;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"vec![1, 2]", "vec ! [1 , 2]"},
      {"{}", "{ }"},
      {"{ a; { b } }", "{ a ; { b } }"},
      {"f( ( ) )", "f (())"},
      {"x.y.0 . z", "x . y . 0 . z"},
      {"'l: loop {}", "'l : loop { }"},
      {"a&&b||!c", "a && b ||! c"},
      {"$( $x:expr ),*", "$ ($ x : expr) ,*"},
  };
  for (const Case& c : cases) {
    TokenBuffer b = lexed(c.src);
    EXPECT_EQ(render_tokens(b, {0, eof_index(b)}), c.text) << c.src;
  }
  TokenBuffer b = lexed("a b c");
  std::string out = "x:";
  // This overload appends to `out` without clearing it. An empty range such as {2, 2} yields an
  // empty string.
  render_tokens(b, {1, 2}, out);
  EXPECT_EQ(out, "x:b");
  EXPECT_EQ(render_tokens(b, {2, 2}), "");
}

// The parser marks the punctuation it reads as one operator with the next (`::`, `->`); here the
// marks are set by hand on the first character of each such pair, and a macro body copies joint.
TEST(Render, TypeTextSeparatesGrammarUnits) {
  struct Case {
    std::string src;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"Vec<Vec<u8>>", "Vec < Vec < u8 > >"},
      {"Cow<'a, str>", "Cow < 'a , str >"},
      {"&'a [u8; 4]", "& 'a [u8 ; 4]"},
      {"fn(u8) -> u8", "fn (u8) -> u8"},
      {"::std::vec::Vec<u8>", ":: std :: vec :: Vec < u8 >"},
      {"Option<Vec<u8>>", "Option < Vec < u8 > >"},
      {"[u8; { N + 1 }]", "[u8 ; { N + 1 }]"},
      {"<T as Trait>::Assoc", "< T as Trait > :: Assoc"},
      {"(A, (B,), ())", "(A , (B ,) , ())"},
      {"&&mut T", "& & mut T"},
  };
  for (const Case& c : cases) {
    TokenBuffer b = lexed(c.src);
    // Only a joint `:` before `:` and a joint `-` before `>` are glued, matching what the parser
    // would mark. `i + 1 < size` keeps the look-ahead in range.
    for (std::size_t i = 0; i + 1 < b.tokens.size(); ++i) {
      Token& t = b.tokens[i];
      char next = b.tokens[i + 1].kind == TokenKind::Punct ? b.tokens[i + 1].punct() : 0;
      if (t.kind == TokenKind::Punct && t.joint() &&
          ((t.punct() == ':' && next == ':') || (t.punct() == '-' && next == '>')))
        t.flags |= kGlued;
    }
    Type type;
    type.tokens = {0, eof_index(b)};
    EXPECT_EQ(type_text(b, type), c.text) << c.src;
  }

  // In a macro type every joint token inside the parentheses is glued, so `::` and `=>` stay
  // whole, while the source space in `c ,d` still separates `,` from `d`. Token 2 is `(` and its
  // partner is `)`.
  TokenBuffer b = lexed("m!(a::b=>c ,d)");
  for (std::uint32_t i = 3; i < b.tokens[2].partner(); ++i)
    if (b.tokens[i].joint()) b.tokens[i].flags |= kGlued;
  Type type;
  type.kind = TypeKind::Macro;
  type.tokens = {0, eof_index(b)};
  EXPECT_EQ(type_text(b, type), "m ! (a :: b => c , d)");
}

}  // namespace
}  // namespace syntax
