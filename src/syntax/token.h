#pragma once
// The flat token buffer that the lexer produces and the parser reads.
//
// Tokens live in one vector; their text stays in the source buffer and is referred to by byte
// offset and length. Delimiters are tokens of their own and know the index of their partner, which
// makes the buffer a token tree: a group is the range between an opening delimiter and its partner.
// Every punctuation character is one token (`::` is two `:` tokens); `Joint` records that the next
// source character is also punctuation, which is what the attribute rendering needs. The parser
// marks with `Glued` the punctuation it reads together with the next one as a single operator
// (`::`, `->`, `..=`), which is what the type rendering needs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace syntax {

enum class TokenKind : std::uint8_t {
  Ident,       // identifier or keyword, raw identifiers included (`r#type`); see `Token::keyword`
  Lifetime,    // `'a`, `'static`, `'_`, and labels; the text includes the quote
  Literal,     // any literal; see `Token::literal`
  Punct,       // one punctuation character; see `Token::punct`
  Open,        // `(`, `[` or `{`; `Token::punct` holds the character, `partner` the closing index
  Close,       // `)`, `]` or `}`; `partner` holds the opening index
  DocComment,  // `///`, `//!`, `/** */`, `/*! */`; see `Token::doc_style`
  Eof,         // one at the end of every buffer; `partner` is unused
};

enum class LiteralKind : std::uint8_t {
  Integer,     // `12`, `0x1F_u8`
  Float,       // `1.5`, `1e3`, `2f32`
  Char,        // `'a'`
  Byte,        // `b'a'`
  Str,         // `"a"`
  RawStr,      // `r#"a"#`
  ByteStr,     // `b"a"`
  RawByteStr,  // `br"a"`
  CStr,        // `c"a"`
  RawCStr,     // `cr"a"`
};

enum class DocStyle : std::uint8_t {
  OuterLine,   // `/// text`
  InnerLine,   // `//! text`
  OuterBlock,  // `/** text */`
  InnerBlock,  // `/*! text */`
};

// Strict and reserved keywords, then the weak ones the grammar tests for. `None` for any other
// identifier and for every raw identifier (`r#fn` is the identifier `fn`, never the keyword).
// Weak keywords are identifiers wherever the grammar does not expect the keyword; the ones that
// later editions reserved (`async`, `await`, `dyn`, `try`, `gen`) are weak here too, so that files
// of every edition parse.
enum class Keyword : std::uint8_t {
  None,
  // strict
  As, Break, Const, Continue, Crate, Else, Enum, Extern, False, Fn, For, If, Impl, In, Let, Loop,
  Match, Mod, Move, Mut, Pub, Ref, Return, SelfValue, SelfType, Static, Struct, Super, Trait, True,
  Type, Unsafe, Use, Where, While,
  // reserved
  Abstract, Become, Box, Do, Final, Macro, Override, Priv, Typeof, Unsized, Virtual, Yield,
  // weak
  Async, Await, Dyn, Try, Gen, Auto, Default, MacroRules, Raw, Safe, Union,
  // `_`, lexed as an identifier token but never an identifier
  Underscore,
};
inline constexpr Keyword kFirstWeakKeyword = Keyword::Async;

// Token flags.
inline constexpr std::uint8_t kJoint = 1;     // Punct: the next source character is punctuation
inline constexpr std::uint8_t kGlued = 2;     // Punct: the parser read it with the next token as one
inline constexpr std::uint8_t kRawIdent = 4;  // Ident or Lifetime: written with `r#` (`r#type`, `'r#a`)

struct Token {
  std::uint32_t offset = 0;  // byte offset of the first character in the source
  // Open/Close: the index of the matching delimiter (a delimiter is always one byte long). Any other
  // kind: the length in bytes. One field serves both, which keeps a token at 12 bytes.
  std::uint32_t extent = 0;
  TokenKind kind = TokenKind::Eof;
  // Kind-dependent detail: the `Keyword` of an Ident, the `LiteralKind` of a Literal, the `DocStyle`
  // of a DocComment, or the character of a Punct, Open or Close.
  std::uint8_t detail = 0;
  std::uint8_t flags = 0;
  std::uint8_t suffix = 0;   // Literal: length of the suffix (`u8` in `1u8`), 0 when none

  bool is_delimiter() const { return kind == TokenKind::Open || kind == TokenKind::Close; }
  std::uint32_t length() const { return is_delimiter() ? 1 : extent; }
  std::uint32_t partner() const { return extent; }  // Open/Close only
  Keyword keyword() const { return static_cast<Keyword>(detail); }
  LiteralKind literal() const { return static_cast<LiteralKind>(detail); }
  DocStyle doc_style() const { return static_cast<DocStyle>(detail); }
  char punct() const { return static_cast<char>(detail); }
  bool joint() const { return (flags & kJoint) != 0; }
  bool glued() const { return (flags & kGlued) != 0; }
  bool raw_ident() const { return (flags & kRawIdent) != 0; }
};

static_assert(sizeof(Token) == 12, "tokens are kept small: the buffer is the front end's largest");

// A lexed source text. `text` views either `owned` (when the buffer was lexed from a string it
// took over: the text sits on the heap, so views into it survive moves and copies of the buffer)
// or a caller's text that must outlive the buffer.
struct TokenBuffer {
  std::string_view text;
  std::shared_ptr<const std::string> owned;
  std::vector<Token> tokens;  // always ends with one Eof token

  std::string_view text_of(const Token& t) const { return text.substr(t.offset, t.length()); }
  std::string_view text_of(std::uint32_t index) const { return text_of(tokens[index]); }
};

// A half-open range of token indices [begin, end) in one TokenBuffer.
struct TokenRange {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  bool empty() const { return begin >= end; }
};

}  // namespace syntax
