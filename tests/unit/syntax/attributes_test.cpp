// Attributes as the parser reads them: style, form, path, arguments and the canonical rendering;
// the outer-attribute parse over a text; the file's attribute log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsed.h"

namespace syntax {
namespace {

// Each case is one attribute text checked for form, path, argument tokens and canonical rendering.
TEST(Attributes, StyleFormPathArgumentsAndRendering) {
  struct Case {
    std::string src;
    AttrForm form;
    // As path_text writes it: segments joined by ::, a leading :: kept, and a raw prefix dropped,
    // so #[r#type] gives "type".
    std::string path;
    std::string args;  // the token rendering of `args`
    std::string text;  // render_attribute
  };
  // Renderings put one space between tokens, so min = -5 becomes "min = - 5", while doc comments
  // render as a doc = string with inner quotes escaped.
  const std::vector<Case> cases = {
      {"#[inline]", AttrForm::Path, "inline", "", "# [inline]"},
      {"#[derive(Debug, Clone)]", AttrForm::List, "derive", "(Debug , Clone)", "# [derive (Debug , Clone)]"},
      {"#[kestrion_number(min = -5, max=10)]", AttrForm::List, "kestrion_number", "(min = - 5 , max = 10)",
       "# [kestrion_number (min = - 5 , max = 10)]"},
      {"#[doc = \"text\"]", AttrForm::NameValue, "doc", "\"text\"", "# [doc = \"text\"]"},
      {"#[doc = r#\"raw\"#]", AttrForm::NameValue, "doc", "r#\"raw\"#", "# [doc = r#\"raw\"#]"},
      {"#[path = 5]", AttrForm::NameValue, "path", "5", "# [path = 5]"},
      {"#[a = 1 + f(x)]", AttrForm::NameValue, "a", "1 + f (x)", "# [a = 1 + f (x)]"},
      {"#[a = -5]", AttrForm::NameValue, "a", "- 5", "# [a = - 5]"},
      {"#[serde::rename(\"x\")]", AttrForm::List, "serde::rename", "(\"x\")", "# [serde :: rename (\"x\")]"},
      {"#[ ::a :: b ]", AttrForm::Path, "::a::b", "", "# [:: a :: b]"},
      {"#[r#type]", AttrForm::Path, "type", "", "# [r#type]"},
      {"#[a[x, y]]", AttrForm::List, "a", "[x , y]", "# [a [x , y]]"},
      {"#[a{x}]", AttrForm::List, "a", "{ x }", "# [a { x }]"},
      {"#[a()]", AttrForm::List, "a", "()", "# [a ()]"},
      {"#[cfg_attr(feature = \"x\", derive(Debug))]", AttrForm::List, "cfg_attr",
       "(feature = \"x\" , derive (Debug))", "# [cfg_attr (feature = \"x\" , derive (Debug))]"},
      {"#[a(x=>y, a..=b, &&c, ::d)]", AttrForm::List, "a", "(x => y , a ..= b , && c , :: d)",
       "# [a (x => y , a ..= b , && c , :: d)]"},
      // An unsafe attribute names its inner meta; the rendering keeps the wrapper.
      {"#[unsafe(no_mangle)]", AttrForm::Path, "no_mangle", "", "# [unsafe (no_mangle)]"},
      {"#[unsafe(export_name = \"x\")]", AttrForm::NameValue, "export_name", "\"x\"",
       "# [unsafe (export_name = \"x\")]"},
      {"#[unsafe(link_section(\".a\"))]", AttrForm::List, "link_section", "(\".a\")",
       "# [unsafe (link_section (\".a\"))]"},
      {"/// Speed \"q\"", AttrForm::NameValue, "doc", "/// Speed \"q\"", "# [doc = \" Speed \\\"q\\\"\"]"},
      {"/** block */", AttrForm::NameValue, "doc", "/** block */", "# [doc = \" block \"]"},
  };
  for (const Case& c : cases) {
    ParsedAttributes out;
    // Parses the text as a run of outer attributes into out, which holds both the attribute list
    // and the token buffer they index.
    std::optional<SyntaxError> err = parse_outer_attributes(c.src, out);
    ASSERT_FALSE(err.has_value()) << c.src << ": " << err->message;
    ASSERT_EQ(out.attrs.size(), 1u) << c.src;
    const Attribute& a = out.attrs[0];
    EXPECT_EQ(a.style, AttrStyle::Outer) << c.src;
    EXPECT_EQ(static_cast<int>(a.form), static_cast<int>(c.form)) << c.src;
    EXPECT_EQ(path_text(a.path), c.path) << c.src;
    // Only doc comments start with '/' in these sources, so the first character tells which kind
    // is expected.
    EXPECT_EQ(a.is_doc_comment, c.src[0] == '/') << c.src;
    // A doc comment's args range starts at the comment token itself, so only that token's raw text
    // is compared; other attributes compare their rendered argument tokens.
    EXPECT_EQ(a.is_doc_comment ? std::string(out.buffer.text_of(out.buffer.tokens[a.args.begin]))
                               : render_tokens(out.buffer, a.args),
              c.args)
        << c.src;
    EXPECT_EQ(render_attribute(out.buffer, a), c.text) << c.src;
    // The attribute's token range starts at the buffer's first token and stops one short of its
    // count, so exactly one token of the buffer lies outside it.
    EXPECT_EQ(a.tokens.begin, 0u) << c.src;
    EXPECT_EQ(a.tokens.end, out.buffer.tokens.size() - 1) << c.src;
  }
}

TEST(Attributes, InnerAttributesOfFilesAndBodies) {
  ParsedFile f = parsed("#![no_std]\n#![unsafe(a)]\n//! doc\n/*! block */\nmod m { #![b(c)] }\n");
  // Four, not five: the #![b(c)] inside mod m belongs to that item, not to the file.
  ASSERT_EQ(f.file.attrs.size(), 4u);
  EXPECT_EQ(render_attribute(f.buffer, f.file.attrs[0]), "#! [no_std]");
  EXPECT_EQ(render_attribute(f.buffer, f.file.attrs[1]), "#! [unsafe (a)]");
  EXPECT_EQ(render_attribute(f.buffer, f.file.attrs[2]), "#! [doc = \" doc\"]");
  EXPECT_EQ(render_attribute(f.buffer, f.file.attrs[3]), "#! [doc = \" block \"]");
  for (const Attribute& a : f.file.attrs) EXPECT_EQ(a.style, AttrStyle::Inner);
  const Attribute& b = f.file.items.at(0).attrs.at(0);
  EXPECT_EQ(b.style, AttrStyle::Inner);
  EXPECT_EQ(b.form, AttrForm::List);
  EXPECT_EQ(render_attribute(f.buffer, b), "#! [b (c)]");
}

TEST(Attributes, OuterAttributesOverAText) {
  ParsedAttributes out;
  // An empty text is not an error and yields no attributes.
  ASSERT_FALSE(parse_outer_attributes("", out).has_value());
  EXPECT_TRUE(out.attrs.empty());
  // The plain // e comment is skipped and the /// b doc comment counts, giving three attributes
  // with #[c(d)] last.
  ASSERT_FALSE(parse_outer_attributes(" #[a] /// b\n #[c(d)] // e", out).has_value());
  ASSERT_EQ(out.attrs.size(), 3u);
  EXPECT_EQ(path_text(out.attrs[2].path), "c");

  struct Failure {
    std::string text;
    std::string message;
    // A byte offset into the text: for "#[a b]" it is 4, the position of b; for "#[unsafe(a) b]"
    // it is 12.
    std::uint32_t offset;
  };
  const std::vector<Failure> bad = {
      {"#[a] struct", "expected outer attribute, found keyword `struct`", 5},
      {"#[a] x", "expected outer attribute, found `x`", 5},
      {"#![a]", "an inner attribute is not permitted in this context", 0},
      {"//! a", "expected outer doc comment", 0},
      {"#[a", "this file contains an unclosed delimiter", 1},
      {"#[]", "unexpected end of input, expected identifier", 2},
      {"#[a b]", "expected `]`", 4},
      {"#[a(b) c]", "expected `]`", 7},
      {"#[a::]", "unexpected end of input, expected identifier", 5},
      {"#[1]", "expected identifier", 2},
      {"#[unsafe(a) b]", "unexpected token", 12},
      {"#[a =]", "unexpected end of input, expected expression", 5},
      {"#[a = 1 2]", "expected `]`", 8},
      {"#[unsafe(a b)]", "expected `)`", 11},
      {"#", "expected outer attribute, found `#`", 0},
      {"#[a = \"x\\q\"]", "unknown character escape: `q`", 8},
  };
  // out is reused across failures; only the returned error is checked.
  for (const Failure& c : bad) {
    std::optional<SyntaxError> err = parse_outer_attributes(c.text, out);
    ASSERT_TRUE(err.has_value()) << c.text;
    EXPECT_EQ(err->message, c.message) << c.text;
    EXPECT_EQ(err->offset, c.offset) << c.text;
  }
}

// The log holds every attribute of the file in source order, wherever it stands.
TEST(Attributes, LogHoldsEveryAttributeInSourceOrder) {
  // Attributes stand on a file, an item, generics, fields, variants, their fields, trait methods,
  // self and plain parameters, fn-pointer parameters and a module body; the one inside the macro's
  // braces is macro input and must not appear in the log.
  ParsedFile f = parsed(
      "#![a1]\n"
      "/// a2\n"
      "#[a3] struct S<#[a4] T> { #[a5] f: T }\n"
      "enum E { #[a6] V(#[a7] u8) }\n"
      "trait Tr { #[a8] fn m(#[a9] &self, #[a10] u8); }\n"
      "type F = fn(#[a11] u8);\n"
      "mod m { #![a12] #[a13] m!{ #[not_logged] } }\n");
  std::vector<std::string> texts;
  // Each log entry is a token range, rendered here the same way as a whole attribute.
  for (TokenRange range : f.file.attribute_log) texts.push_back(render_tokens(f.buffer, range));
  const std::vector<std::string> want = {
      "#! [a1]", "# [doc = \" a2\"]", "# [a3]", "# [a4]", "# [a5]", "# [a6]", "# [a7]",
      "# [a8]",  "# [a9]",           "# [a10]", "# [a11]", "#! [a12]", "# [a13]",
  };
  // The expected list is in source order, with the /// a2 doc comment logged in its doc = form.
  EXPECT_EQ(texts, want);
}

}  // namespace
}  // namespace syntax
