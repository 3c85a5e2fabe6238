// The lexer: one pass over the bytes of the source, pushing 12-byte tokens into a buffer reserved
// from the text size. Every literal is checked here (terminator, escapes, digits), so later stages
// only decode. Delimiters are matched with an explicit stack: nesting costs memory, never stack.
//
// The rules follow rustc's lexer, with one difference of principle: rustc normalises CRLF to LF
// before lexing, whereas this lexer reads the text as given, so a CR directly followed by LF is
// accepted wherever rustc would see the LF alone, and any other CR is "bare".

#include "syntax/lexer.h"

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "base/unicode.h"
#include "base/utf8.h"

namespace syntax {
namespace {

// Each byte has one class, used by the dispatch in `step`. Every byte from 0x80 up is kNonAscii
// and is decoded as UTF-8 only in that case.
enum ByteClass : std::uint8_t { kOther, kSpace, kIdent, kDigit, kPunct, kOpen, kClose, kQuote, kDquote, kNonAscii };

// Bytes left out of every list stay kOther, which is zero. This covers control bytes other than
// the blanks, backslash and backtick, and `step` refuses them as an unknown start of token.
constexpr std::array<std::uint8_t, 256> make_classes() {
  std::array<std::uint8_t, 256> t{};
  for (int c = 0x80; c < 256; ++c) t[c] = kNonAscii;
  for (char c : std::string_view(" \t\n\v\f\r")) t[static_cast<unsigned char>(c)] = kSpace;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = kIdent;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = kIdent;
  t['_'] = kIdent;
  for (int c = '0'; c <= '9'; ++c) t[c] = kDigit;
  for (char c : std::string_view(";,.@#~?:$=!<>-&|+*/^%")) t[static_cast<unsigned char>(c)] = kPunct;
  t['('] = t['['] = t['{'] = kOpen;
  t[')'] = t[']'] = t['}'] = kClose;
  t['\''] = kQuote;
  t['"'] = kDquote;
  return t;
}
constexpr std::array<std::uint8_t, 256> kClasses = make_classes();

// A punctuation character is joint when the next source character is one of these.
constexpr std::array<bool, 256> make_joint_next() {
  // For example, `-` in `->` is joint because `>` follows at once, while in `- >` the space makes
  // it not joint. Letters, digits, quotes and brackets never make a punctuation character joint.
  std::array<bool, 256> t{};
  for (char c : std::string_view("~!@#$%^&*-=+|;:,<.>/?'")) t[static_cast<unsigned char>(c)] = true;
  return t;
}
constexpr std::array<bool, 256> kJointNext = make_joint_next();

bool is_ascii_ident_continue(unsigned char c) {
  return kClasses[c] == kIdent || kClasses[c] == kDigit;
}
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(unsigned char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// `c | 0x20` lowercases an ASCII letter: 'F' (0x46) becomes 'f' (0x66) and gives 15. Callers test
// is_hex_digit before calling this.
unsigned hex_value(unsigned char c) {
  if (is_digit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// A word of up to 8 bytes packed into an integer (first byte lowest), so that the keyword test is
// one switch over integer constants instead of string comparisons; it runs for every identifier.
constexpr std::uint64_t pack_word(std::string_view w) {
  // Bytes are shifted in starting from the last one, so "fn" packs to 'f' | 'n' << 8, which is
  // 0x6E66. A word longer than 8 bytes would lose bytes, so keyword_of deals with those before it
  // packs.
  std::uint64_t v = 0;
  for (std::size_t i = w.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(w[i]);
  return v;
}

Keyword keyword_of(std::string_view w) {
  // `macro_rules` is the only keyword longer than 8 bytes; any other long word is an ordinary
  // identifier.
  if (w.size() > 8) return w == "macro_rules" ? Keyword::MacroRules : Keyword::None;
  // An identifier never holds a NUL byte, so two different words of up to 8 bytes never pack to
  // the same value, and the switch needs no further string check.
  switch (pack_word(w)) {
    case pack_word("_"): return Keyword::Underscore;
    case pack_word("as"): return Keyword::As;
    case pack_word("do"): return Keyword::Do;
    case pack_word("fn"): return Keyword::Fn;
    case pack_word("if"): return Keyword::If;
    case pack_word("in"): return Keyword::In;
    case pack_word("box"): return Keyword::Box;
    case pack_word("dyn"): return Keyword::Dyn;
    case pack_word("for"): return Keyword::For;
    case pack_word("gen"): return Keyword::Gen;
    case pack_word("let"): return Keyword::Let;
    case pack_word("mod"): return Keyword::Mod;
    case pack_word("mut"): return Keyword::Mut;
    case pack_word("pub"): return Keyword::Pub;
    case pack_word("raw"): return Keyword::Raw;
    case pack_word("ref"): return Keyword::Ref;
    case pack_word("try"): return Keyword::Try;
    case pack_word("use"): return Keyword::Use;
    case pack_word("auto"): return Keyword::Auto;
    case pack_word("else"): return Keyword::Else;
    case pack_word("enum"): return Keyword::Enum;
    case pack_word("impl"): return Keyword::Impl;
    case pack_word("loop"): return Keyword::Loop;
    case pack_word("move"): return Keyword::Move;
    case pack_word("priv"): return Keyword::Priv;
    case pack_word("safe"): return Keyword::Safe;
    case pack_word("self"): return Keyword::SelfValue;
    case pack_word("Self"): return Keyword::SelfType;
    case pack_word("true"): return Keyword::True;
    case pack_word("type"): return Keyword::Type;
    case pack_word("async"): return Keyword::Async;
    case pack_word("await"): return Keyword::Await;
    case pack_word("break"): return Keyword::Break;
    case pack_word("const"): return Keyword::Const;
    case pack_word("crate"): return Keyword::Crate;
    case pack_word("false"): return Keyword::False;
    case pack_word("final"): return Keyword::Final;
    case pack_word("macro"): return Keyword::Macro;
    case pack_word("match"): return Keyword::Match;
    case pack_word("super"): return Keyword::Super;
    case pack_word("trait"): return Keyword::Trait;
    case pack_word("union"): return Keyword::Union;
    case pack_word("where"): return Keyword::Where;
    case pack_word("while"): return Keyword::While;
    case pack_word("yield"): return Keyword::Yield;
    case pack_word("become"): return Keyword::Become;
    case pack_word("extern"): return Keyword::Extern;
    case pack_word("return"): return Keyword::Return;
    case pack_word("static"): return Keyword::Static;
    case pack_word("struct"): return Keyword::Struct;
    case pack_word("typeof"): return Keyword::Typeof;
    case pack_word("unsafe"): return Keyword::Unsafe;
    case pack_word("default"): return Keyword::Default;
    case pack_word("unsized"): return Keyword::Unsized;
    case pack_word("virtual"): return Keyword::Virtual;
    case pack_word("abstract"): return Keyword::Abstract;
    case pack_word("continue"): return Keyword::Continue;
    case pack_word("override"): return Keyword::Override;
    default: return Keyword::None;
  }
}

// A character as rustc quotes it in a message: printable ASCII as itself, anything else escaped
// the way Rust's `char::escape_default` does.
std::string escaped_char(char32_t c) {
  switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    default: break;
  }
  if (c >= 0x20 && c <= 0x7E) return std::string(1, static_cast<char>(c));
  static const char* digits = "0123456789abcdef";
  std::string hex;
  do {
    hex.insert(hex.begin(), digits[c & 0xF]);
    c >>= 4;
  } while (c != 0);
  return "\\u{" + hex + "}";
}

// What the escapes and characters of a quoted literal may hold.
struct QuoteMode {
  bool bytes;          // b'', b"", br"": ASCII only, `\x` up to FF, no `\u`
  bool high_hex;       // `\x80`..`\xFF` allowed (byte literals and C strings)
  bool no_nul;         // C strings: no NUL, escaped or not
  bool in_string;      // double-quoted (a string) rather than single-quoted
};

// Char literals and every other kind fall to the default: no byte rules, `\x` limited to 7F, and
// NUL allowed.
QuoteMode quote_mode(LiteralKind kind) {
  switch (kind) {
    case LiteralKind::Byte: return {true, true, false, false};
    case LiteralKind::ByteStr:
    case LiteralKind::RawByteStr: return {true, true, false, true};
    case LiteralKind::CStr:
    case LiteralKind::RawCStr: return {false, true, true, true};
    case LiteralKind::Str:
    case LiteralKind::RawStr: return {false, false, false, true};
    default: return {false, false, false, false};
  }
}

// Tokens are appended to the caller's vector as soon as they are recognised. `open_` holds indices
// into that same vector, and the first failure is stored in error_, which stops the run.
class Lexer {
 public:
  Lexer(std::string_view text, std::vector<Token>& out) : s_(text.data()), n_(static_cast<std::uint32_t>(text.size())), out_(out) {}

  std::optional<SyntaxError> run() {
    skip_prelude();
    // Blanks are the most frequent bytes: they are passed over here, without a dispatch.
    while (pos_ < n_) {
      if (kClasses[static_cast<unsigned char>(s_[pos_])] == kSpace) {
        ++pos_;
      } else if (!step()) {
        break;
      }
    }
    // The first error wins. Any tokens pushed before it stay in out_ until lex_into clears them.
    if (error_) return std::move(error_);
    // The error points at the innermost delimiter still open: in `f(a[1]` the `[` is closed, so it
    // points at the `(`.
    if (!open_.empty()) {
      return SyntaxError{"this file contains an unclosed delimiter", out_[open_.back()].offset};
    }
    // The Eof token sits at offset n_ with length zero, so a token always follows the last real
    // one.
    out_.push_back(Token{n_, 0, TokenKind::Eof, 0, 0, 0});
    return std::nullopt;
  }

 private:
  const char* s_;
  std::uint32_t n_;
  std::uint32_t pos_ = 0;
  std::vector<Token>& out_;
  std::vector<std::uint32_t> open_;  // indices of the opening delimiters not yet closed
  // Set only by fail. The step that sets it returns false, which ends the loop in run.
  std::optional<SyntaxError> error_;

  // Reading past the end gives 0, so look-ahead such as byte(pos_ + 3) needs no bounds check. A
  // real NUL byte in the text reads the same way.
  unsigned char byte(std::uint32_t i) const { return i < n_ ? static_cast<unsigned char>(s_[i]) : 0; }

  // The code point at byte `i` (the text is valid UTF-8) and its length; 0 and 0 at the end.
  char32_t char_at(std::uint32_t i, std::uint32_t& len) const {
    if (i >= n_) {
      len = 0;
      return 0;
    }
    unsigned char b = static_cast<unsigned char>(s_[i]);
    if (b < 0x80) {
      len = 1;
      return b;
    }
    text::DecodedChar d = text::decode_char(std::string_view(s_, n_), i);
    len = d.length;
    return d.value;
  }

  // It always returns false so that callers can write `return fail(...)`. The offset is a byte
  // offset into the text.
  bool fail(std::uint32_t offset, std::string message) {
    error_ = SyntaxError{std::move(message), offset};
    return false;
  }

  void push(TokenKind kind, std::uint32_t start, std::uint32_t end, std::uint8_t detail,
            std::uint8_t flags = 0, std::uint8_t suffix = 0) {
    out_.push_back(Token{start, end - start, kind, detail, flags, suffix});
  }

  static bool is_id_start(char32_t c) { return c == '_' || text::is_xid_start(c); }

  // At the end of the text byte() gives 0, which is kOther, so the answer is false.
  bool is_id_start_at(std::uint32_t i) const {
    unsigned char b = byte(i);
    if (b < 0x80) return kClasses[b] == kIdent;
    std::uint32_t len;
    return is_id_start(char_at(i, len));
  }

  // The end of the identifier characters starting at `i`.
  std::uint32_t eat_id_continue(std::uint32_t i) const {
    while (i < n_) {
      unsigned char b = static_cast<unsigned char>(s_[i]);
      if (b < 0x80) {
        if (!is_ascii_ident_continue(b)) break;
        ++i;
        continue;
      }
      std::uint32_t len;
      if (!text::is_xid_continue(char_at(i, len))) break;
      i += len;
    }
    return i;
  }

  // rustc rejects an identifier that runs into an emoji as a whole, emoji included.
  bool check_no_emoji(std::uint32_t start, std::uint32_t end) {
    std::uint32_t len;
    char32_t c = char_at(end, len);
    // Unicode gives some ASCII characters, such as digits, `#` and `*`, the Emoji property, so an
    // ASCII byte after the identifier never counts. At the end of the text c is 0.
    if (c < 0x80 || !text::is_emoji(c)) return true;
    std::uint32_t i = end;
    while (i < n_) {
      c = char_at(i, len);
      if (!(text::is_xid_continue(c) || (c >= 0x80 && text::is_emoji(c)) || c == 0x200D)) break;
      i += len;
    }
    return fail(start, "identifiers cannot contain emoji: `" + std::string(s_ + start, i - start) + "`");
  }

  // --- prelude ---------------------------------------------------------------------------------

  // A byte order mark, then a shebang line: `#!` not followed (past blanks and ordinary comments)
  // by `[`, which would make it an inner attribute.
  void skip_prelude() {
    if (n_ >= 3 && std::memcmp(s_, "\xEF\xBB\xBF", 3) == 0) pos_ = 3;
    // Only a `#!` at the very start, or just after the mark, can begin a shebang.
    if (byte(pos_) != '#' || byte(pos_ + 1) != '!') return;
    std::uint32_t i = pos_ + 2;
    while (i < n_) {
      std::uint32_t len;
      char32_t c = char_at(i, len);
      if (text::is_pattern_white_space(c)) {
        i += len;
      } else if (c == '/' && byte(i + 1) == '/' && byte(i + 2) != '!' &&
                 !(byte(i + 2) == '/' && byte(i + 3) != '/')) {
        while (i < n_ && s_[i] != '\n') ++i;
      } else if (c == '/' && byte(i + 1) == '*' && byte(i + 2) != '!' &&
                 !(byte(i + 2) == '*' && byte(i + 3) != '*' && byte(i + 3) != '/')) {
        // Block comments nest here just as in lex_block_comment. An unterminated one runs `i` to
        // n_, where byte() gives 0, so the line is then skipped as a shebang.
        std::uint32_t depth = 1;
        i += 2;
        while (i < n_ && depth > 0) {
          if (s_[i] == '/' && byte(i + 1) == '*') {
            ++depth;
            i += 2;
          } else if (s_[i] == '*' && byte(i + 1) == '/') {
            --depth;
            i += 2;
          } else {
            ++i;
          }
        }
      } else {
        break;
      }
    }
    if (byte(i) == '[') return;
    // The skip stops before the newline, which run then passes over as a blank. With no newline,
    // the whole text is the shebang.
    const void* eol = std::memchr(s_ + pos_, '\n', n_ - pos_);
    pos_ = eol ? static_cast<std::uint32_t>(static_cast<const char*>(eol) - s_) : n_;
  }

  // --- main dispatch ---------------------------------------------------------------------------

  bool step() {
    unsigned char c = static_cast<unsigned char>(s_[pos_]);
    switch (kClasses[c]) {
      case kSpace:
        ++pos_;
        return true;
      case kIdent:
        return lex_word();
      case kDigit:
        return lex_number();
      case kPunct:
        // Comment openers are tested before lex_punct, so a `/` followed by `/` or `*` never
        // becomes a punctuation token.
        if (c == '/' && byte(pos_ + 1) == '/') return lex_line_comment();
        if (c == '/' && byte(pos_ + 1) == '*') return lex_block_comment();
        lex_punct(c);
        return true;
      case kOpen:
        // The opener's index is recorded before it is pushed, so it equals the index the token
        // receives.
        open_.push_back(static_cast<std::uint32_t>(out_.size()));
        push(TokenKind::Open, pos_, pos_ + 1, c);
        ++pos_;
        return true;
      case kClose:
        return lex_close(c);
      case kQuote:
        return lex_quote();
      case kDquote:
        return lex_string(pos_, pos_, LiteralKind::Str);
      case kNonAscii: {
        std::uint32_t len;
        char32_t cp = char_at(pos_, len);
        // Non-ASCII pattern white space is skipped just like ASCII blanks.
        if (text::is_pattern_white_space(cp)) {
          pos_ += len;
          return true;
        }
        if (text::is_xid_start(cp)) return lex_word();
        if (text::is_emoji(cp)) return check_no_emoji(pos_, pos_);
        return fail(pos_, "unknown start of token: " + escaped_char(cp));
      }
      default:
        return fail(pos_, "unknown start of token: " + escaped_char(c));
    }
  }

  void lex_punct(unsigned char c) {
    unsigned char next = byte(pos_ + 1);
    // A `/` that begins a comment does not make the previous character joint. In `+//x` the `+` is
    // not joint, since the comment produces no token.
    bool comment_next = next == '/' && (byte(pos_ + 2) == '/' || byte(pos_ + 2) == '*');
    std::uint8_t flags = kJointNext[next] && !comment_next ? kJoint : 0;
    push(TokenKind::Punct, pos_, pos_ + 1, c, flags);
    ++pos_;
  }

  bool lex_close(unsigned char c) {
    std::string shown(1, static_cast<char>(c));
    if (open_.empty()) return fail(pos_, "unexpected closing delimiter: `" + shown + "`");
    std::uint32_t opener = open_.back();
    // The expected closer comes from the opener's character: `(` needs `)`, `[` needs `]`, and
    // anything else needs `}`.
    char expected = out_[opener].punct() == '(' ? ')' : out_[opener].punct() == '[' ? ']' : '}';
    if (c != expected) return fail(pos_, "mismatched closing delimiter: `" + shown + "`");
    open_.pop_back();
    std::uint32_t index = static_cast<std::uint32_t>(out_.size());
    // Each delimiter records its partner's token index in extent. For `(a)` the tokens are 0, 1
    // and 2, so token 0 gets 2 and token 2 gets 0.
    out_[opener].extent = index;
    push(TokenKind::Close, pos_, pos_ + 1, c);
    out_.back().extent = opener;
    ++pos_;
    return true;
  }

  // --- identifiers -----------------------------------------------------------------------------

  // An identifier or keyword, or a literal with a letter prefix (`b'x'`, `r"x"`, `c"x"`, ...).
  bool lex_word() {
    std::uint32_t start = pos_;
    unsigned char c = static_cast<unsigned char>(s_[pos_]);
    unsigned char c1 = byte(pos_ + 1);
    if (c == 'r') {
      // `r#` followed by an identifier start is a raw identifier. `r"`, or `r#` followed by
      // anything else, goes to the raw string path. That path reports its own error, so `r#1`
      // fails there with the invalid-character message.
      if (c1 == '#' && is_id_start_at(pos_ + 2)) return lex_raw_ident();
      if (c1 == '#' || c1 == '"') return lex_raw_string(start, pos_ + 1, LiteralKind::RawStr);
    } else if (c == 'b') {
      if (c1 == '\'') return lex_char(start, pos_ + 1, LiteralKind::Byte);
      if (c1 == '"') return lex_string(start, pos_ + 1, LiteralKind::ByteStr);
      if (c1 == 'r' && (byte(pos_ + 2) == '"' || byte(pos_ + 2) == '#'))
        return lex_raw_string(start, pos_ + 2, LiteralKind::RawByteStr);
    } else if (c == 'c') {
      if (c1 == '"') return lex_string(start, pos_ + 1, LiteralKind::CStr);
      if (c1 == 'r' && (byte(pos_ + 2) == '"' || byte(pos_ + 2) == '#'))
        return lex_raw_string(start, pos_ + 2, LiteralKind::RawCStr);
    }
    std::uint32_t len;
    // The value is unused; only the length is needed, to step over a first character that may take
    // several bytes.
    char_at(pos_, len);
    std::uint32_t end = eat_id_continue(pos_ + len);
    // The emoji check runs only when the identifier stops at a non-ASCII byte, because only such a
    // byte can begin an emoji here.
    if (end < n_ && static_cast<unsigned char>(s_[end]) >= 0x80 && !check_no_emoji(start, end)) return false;
    Keyword kw = keyword_of(std::string_view(s_ + start, end - start));
    push(TokenKind::Ident, start, end, static_cast<std::uint8_t>(kw));
    pos_ = end;
    return true;
  }

  // These words are refused after `r#` by both raw identifiers and raw lifetimes.
  static bool can_be_raw(std::string_view name) {
    return !(name == "_" || name == "self" || name == "Self" || name == "super" || name == "crate");
  }

  // `r#name`: never a keyword.
  bool lex_raw_ident() {
    std::uint32_t start = pos_;
    std::uint32_t len;
    char_at(pos_ + 2, len);
    std::uint32_t end = eat_id_continue(pos_ + 2 + len);
    if (!check_no_emoji(start, end)) return false;
    std::string_view name(s_ + start + 2, end - start - 2);
    if (!can_be_raw(name)) return fail(start, "`" + std::string(name) + "` cannot be a raw identifier");
    // The detail is Keyword::None together with the raw flag, so `r#fn` is never the keyword `fn`.
    // The span includes the `r#` prefix.
    push(TokenKind::Ident, start, end, static_cast<std::uint8_t>(Keyword::None), kRawIdent);
    pos_ = end;
    return true;
  }

  // --- lifetimes and character literals --------------------------------------------------------

  // At `'`: a lifetime or label (`'a`, `'static`, `'_`, `'r#a`) or a character literal.
  bool lex_quote() {
    std::uint32_t start = pos_;
    std::uint32_t len1, len2;
    char32_t c1 = char_at(start + 1, len1);
    char32_t c2 = char_at(start + 1 + len1, len2);
    // A lifetime needs, after the `'`, a character that can start an identifier or is an ASCII
    // digit, with no `'` right after that one character. So `'a'` is a char, `'ab` is a lifetime,
    // and `'1` goes on to the digit error. Mapping non-ASCII to 0 keeps a code point above 0x7F
    // from being cut down to a byte that looks like a digit.
    bool can_be_lifetime = c2 != '\'' && len1 > 0 && (is_id_start(c1) || is_digit(static_cast<unsigned char>(c1 < 0x80 ? c1 : 0)));
    if (!can_be_lifetime) return lex_char(start, start, LiteralKind::Char);

    if (c1 == 'r' && c2 == '#' && is_id_start_at(start + 3)) {
      std::uint32_t len;
      char_at(start + 3, len);
      std::uint32_t end = eat_id_continue(start + 3 + len);
      // `'r#ab'` has a closing quote, so it is reported as a character literal, not as a lifetime.
      if (byte(end) == '\'') return fail(start, "character literal may only contain one codepoint");
      std::string_view name(s_ + start + 3, end - start - 3);
      if (!can_be_raw(name)) return fail(start, "`" + std::string(name) + "` cannot be a raw lifetime");
      push(TokenKind::Lifetime, start, end, 0, kRawIdent);
      pos_ = end;
      return true;
    }

    bool starts_with_number = c1 < 0x80 && is_digit(static_cast<unsigned char>(c1));
    std::uint32_t end = eat_id_continue(start + 1 + len1);
    // This test comes before the digit test, so `'1a'` is reported as a character literal with too
    // many code points.
    if (byte(end) == '\'') return fail(start, "character literal may only contain one codepoint");
    if (starts_with_number) return fail(start, "lifetimes cannot start with a number");
    push(TokenKind::Lifetime, start, end, 0);
    pos_ = end;
    return true;
  }

  // A character or byte literal; `quote` is the index of its opening `'`.
  bool lex_char(std::uint32_t start, std::uint32_t quote, LiteralKind kind) {
    std::uint32_t i = quote + 1;
    std::uint32_t len1, len2;
    char32_t c1 = char_at(i, len1);
    char_at(i + len1, len2);
    std::uint32_t close = 0;
    bool terminated = false;
    // The short path handles `'x'`: a single non-backslash character followed at once by `'`.
    if (len1 > 0 && byte(i + len1) == '\'' && c1 != '\\') {
      close = i + len1;
      terminated = true;
    } else {
      // rustc's recovery scan: stop at a comment start or at a line end that a quote does not
      // follow, so that an unterminated literal is reported where it begins.
      while (i < n_) {
        unsigned char c = static_cast<unsigned char>(s_[i]);
        if (c == '\'') {
          close = i;
          terminated = true;
          break;
        }
        // A line end that a quote follows does not stop the scan, so the literal closes at that
        // quote.
        if (c == '/' || (c == '\n' && byte(i + 1) != '\'')) break;
        // A backslash skips the byte after it, so in `'\''` the escaped quote does not close the
        // literal.
        i += c == '\\' ? 2 : 1;
      }
    }
    if (!terminated) {
      return fail(start, kind == LiteralKind::Byte ? "unterminated byte constant" : "unterminated character literal");
    }
    if (!check_char_contents(start, quote + 1, close, kind)) return false;
    return finish_literal(start, close + 1, kind);
  }

  bool check_char_contents(std::uint32_t start, std::uint32_t b, std::uint32_t e, LiteralKind kind) {
    QuoteMode mode = quote_mode(kind);
    const char* what = mode.bytes ? "byte" : "character";
    if (b == e) return fail(start, "empty character literal");
    unsigned char c = static_cast<unsigned char>(s_[b]);
    std::uint32_t i = b;
    if (c == '\\') {
      char32_t value;
      if (!scan_escape(b, e, mode, i, value)) return false;
    } else if (c == '\n' || c == '\t' || c == '\'') {
      // For example, a literal tab between the quotes must be written `\t`.
      return fail(b, std::string(what) + " constant must be escaped: `" + escaped_char(c) + "`");
    } else if (c == '\r') {
      return fail(b, "character constant must be escaped: `\\r`");
    } else if (c >= 0x80) {
      if (mode.bytes) return fail(b, "non-ASCII character in byte literal");
      std::uint32_t len;
      char_at(b, len);
      i = b + len;
    } else {
      i = b + 1;
    }
    // For example, `b'ab'` has contents "ab"; after the first byte i is b + 1, not e, so it fails.
    if (i != e) return fail(start, "character literal may only contain one codepoint");
    return true;
  }

  // --- escapes ---------------------------------------------------------------------------------

  // The escape whose backslash is at `at`, within the literal contents ending at `e`. Sets `next`
  // past it and `value` to the character or byte it stands for.
  bool scan_escape(std::uint32_t at, std::uint32_t e, QuoteMode mode, std::uint32_t& next, char32_t& value) {
    std::uint32_t i = at + 1;
    // A backslash that is the last content byte has nothing left to escape.
    if (i >= e) return fail(at, "invalid trailing slash in literal");
    unsigned char c = static_cast<unsigned char>(s_[i]);
    ++i;
    switch (c) {
      case '"': value = '"'; break;
      case 'n': value = '\n'; break;
      case 'r': value = '\r'; break;
      case 't': value = '\t'; break;
      case '\\': value = '\\'; break;
      case '\'': value = '\''; break;
      case '0': value = 0; break;
      case 'x': {
        unsigned digits = 0;
        // Exactly two hex digits are needed. `\x4` at the end of the contents is too short, and
        // `\x4g` fails at the `g`.
        for (int k = 0; k < 2; ++k) {
          if (i >= e) return fail(at, "numeric character escape is too short");
          std::uint32_t len;
          char32_t d = char_at(i, len);
          if (d >= 0x80 || !is_hex_digit(static_cast<unsigned char>(d)))
            return fail(i, "invalid character in numeric character escape: `" + escaped_char(d) + "`");
          digits = digits * 16 + hex_value(static_cast<unsigned char>(d));
          ++i;
        }
        // For example, `\x80` is refused in `'…'` and `"…"` but accepted in `b'…'` and `c"…"`.
        if (digits > 0x7F && !mode.high_hex) return fail(at, "out of range hex escape");
        value = digits;
        break;
      }
      case 'u':
        if (!scan_unicode_escape(at, i, e, mode, value)) return false;
        break;
      default: {
        std::uint32_t len;
        char32_t shown = c < 0x80 ? c : char_at(i - 1, len);
        return fail(at, std::string(mode.bytes ? "unknown byte escape" : "unknown character escape") + ": `" +
                            escaped_char(shown) + "`");
      }
    }
    if (mode.no_nul && value == 0) return fail(at, "null characters in C string literals are not supported");
    next = i;
    return true;
  }

  // `\u{...}` after the `u` at `i - 1`: one to six hex digits, `_` allowed after the first.
  bool scan_unicode_escape(std::uint32_t at, std::uint32_t& i, std::uint32_t e, QuoteMode mode, char32_t& value) {
    if (i >= e || s_[i] != '{') return fail(at, "incorrect unicode escape sequence");
    ++i;
    if (i >= e) return fail(at, "unterminated unicode escape");
    std::uint32_t len;
    char32_t c = char_at(i, len);
    if (c == '_') return fail(i, "invalid start of unicode escape: `_`");
    if (c == '}') return fail(at, "empty unicode escape");
    if (c >= 0x80 || !is_hex_digit(static_cast<unsigned char>(c)))
      return fail(i, "invalid character in unicode escape: `" + escaped_char(c) + "`");
    std::uint32_t v = hex_value(static_cast<unsigned char>(c));
    unsigned n_digits = 1;
    i += len;
    while (true) {
      if (i >= e) return fail(at, "unterminated unicode escape");
      c = char_at(i, len);
      i += len;
      if (c == '_') continue;
      if (c == '}') break;
      if (c >= 0x80 || !is_hex_digit(static_cast<unsigned char>(c)))
        return fail(i - len, "invalid character in unicode escape: `" + escaped_char(c) + "`");
      if (++n_digits <= 6) v = v * 16 + hex_value(static_cast<unsigned char>(c));
    }
    if (n_digits > 6) return fail(at, "overlong unicode escape");
    if (mode.bytes) return fail(at, "unicode escape in byte string");
    // Values above 10FFFF and those in D800..DFFF are not Unicode scalar values.
    if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return fail(at, "invalid unicode character escape");
    value = v;
    return true;
  }

  // --- strings ---------------------------------------------------------------------------------

  // A string, byte string or C string; `quote` is the index of its opening `"`.
  bool lex_string(std::uint32_t start, std::uint32_t quote, LiteralKind kind) {
    std::uint32_t i = quote + 1;
    while (true) {
      if (i >= n_) {
        const char* message = kind == LiteralKind::ByteStr ? "unterminated double quote byte string"
                              : kind == LiteralKind::CStr  ? "unterminated C string"
                                                           : "unterminated double quote string";
        return fail(start, message);
      }
      char c = s_[i];
      if (c == '"') break;
      // Only `\\` and `\"` are skipped as pairs, which is enough to find the closing quote. In
      // `"a\\"` the pair is skipped and the next `"` closes the string.
      i += c == '\\' && (byte(i + 1) == '\\' || byte(i + 1) == '"') ? 2 : 1;
    }
    // Contents are checked only once the closing quote is found, so an unterminated string is
    // reported as such even if it holds a bad escape.
    if (!check_string_contents(quote + 1, i, quote_mode(kind))) return false;
    return finish_literal(start, i + 1, kind);
  }

  bool check_string_contents(std::uint32_t b, std::uint32_t e, QuoteMode mode) {
    std::uint32_t i = b;
    while (i < e) {
      unsigned char c = static_cast<unsigned char>(s_[i]);
      if (c == '\\') {
        unsigned char next = byte(i + 1);
        // A continuation is a backslash followed by LF, or by CR then LF, inside the contents.
        if (i + 1 < e && (next == '\n' || (next == '\r' && i + 2 < e && s_[i + 2] == '\n'))) {
          // A line continuation: the line break and the blanks after it are skipped.
          i += 1;
          while (i < e && (s_[i] == ' ' || s_[i] == '\t' || s_[i] == '\n' || s_[i] == '\r')) ++i;
          continue;
        }
        char32_t value;
        if (!scan_escape(i, e, mode, i, value)) return false;
      } else if (c == '\r') {
        // Inside the contents a CR is accepted only when an LF follows it.
        if (byte(i + 1) != '\n' || i + 1 >= e) return fail(i, "bare CR not allowed in string, use \\r instead");
        ++i;
      } else if (c >= 0x80) {
        if (mode.bytes) return fail(i, "non-ASCII character in byte string literal");
        std::uint32_t len;
        char_at(i, len);
        i += len;
      } else {
        // A raw NUL byte is refused in C strings as well as the escaped forms.
        if (c == 0 && mode.no_nul) return fail(i, "null characters in C string literals are not supported");
        ++i;
      }
    }
    return true;
  }

  // A raw string; `i` is the index after the `r` of the prefix.
  bool lex_raw_string(std::uint32_t start, std::uint32_t i, LiteralKind kind) {
    std::uint32_t hashes = 0;
    while (i < n_ && s_[i] == '#') {
      ++hashes;
      ++i;
    }
    if (i >= n_) return fail(start, "unterminated raw string");
    if (s_[i] != '"') {
      std::uint32_t len;
      return fail(i, "found invalid character; only `#` is allowed in raw string delimitation: " +
                         escaped_char(char_at(i, len)));
    }
    std::uint32_t content = ++i;
    std::uint32_t close = 0;
    while (true) {
      // Each `"` is found with memchr and then tested for the full run of hashes. In `r##"a"#b"##`
      // the first inner quote has only one `#` after it, so the contents are `a"#b`.
      const void* q = i < n_ ? std::memchr(s_ + i, '"', n_ - i) : nullptr;
      if (q == nullptr) return fail(start, "unterminated raw string");
      i = static_cast<std::uint32_t>(static_cast<const char*>(q) - s_);
      std::uint32_t k = 0;
      while (k < hashes && byte(i + 1 + k) == '#') ++k;
      if (k == hashes) {
        close = i;
        break;
      }
      ++i;
    }
    // The count is tested only after a terminator is found, so an unterminated raw string is
    // reported as that first.
    if (hashes > 255) {
      return fail(start, "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols, but found " +
                             std::to_string(hashes));
    }
    // Raw strings have no escapes, so the contents are only tested byte by byte.
    for (std::uint32_t j = content; j < close; ++j) {
      unsigned char c = static_cast<unsigned char>(s_[j]);
      if (c == '\r' && byte(j + 1) != '\n') return fail(j, "bare CR not allowed in raw string");
      if (c >= 0x80 && kind == LiteralKind::RawByteStr)
        return fail(j, "non-ASCII character in raw byte string literal");
      if (c == 0 && kind == LiteralKind::RawCStr)
        return fail(j, "null characters in C string literals are not supported");
    }
    // The body ends past the closing `"` and its hashes; the suffix, if any, starts there.
    return finish_literal(start, close + 1 + hashes, kind);
  }

  // Takes the optional suffix after a literal's body ending at `end` and pushes the token.
  bool finish_literal(std::uint32_t start, std::uint32_t end, LiteralKind kind) {
    std::uint32_t stop = end;
    if (is_id_start_at(end)) {
      std::uint32_t len;
      char_at(end, len);
      stop = eat_id_continue(end + len);
      if (!check_no_emoji(end, stop)) return false;
    }
    // The suffix length is stored in a single byte, so it is limited to 255.
    if (stop - end > 255) return fail(end, "literal suffix is too long");
    // The suffix field holds the suffix length in bytes, so for `1u8` it is 2 and the body is the
    // first byte of the span.
    push(TokenKind::Literal, start, stop, static_cast<std::uint8_t>(kind), 0, static_cast<std::uint8_t>(stop - end));
    pos_ = stop;
    return true;
  }

  // --- numbers ---------------------------------------------------------------------------------

  // Digits and `_`; true when at least one digit was read.
  bool eat_digits(std::uint32_t& i, bool hex) const {
    bool any = false;
    while (i < n_) {
      unsigned char c = static_cast<unsigned char>(s_[i]);
      // Underscores never count as digits, so `0x_` has no valid digits.
      if (c == '_') {
        ++i;
      } else if (hex ? is_hex_digit(c) : is_digit(c)) {
        any = true;
        ++i;
      } else {
        break;
      }
    }
    return any;
  }

  bool eat_exponent(std::uint32_t& i) const {
    // `1e+` has a sign but no digits, so it gives an empty exponent.
    if (byte(i) == '-' || byte(i) == '+') ++i;
    return eat_digits(i, false);
  }

  // An integer or float literal, as rustc splits them: `1.` is a float but `1..2` and `1.foo` are
  // an integer followed by punctuation; `x.0.1` gives the float `0.1`, which the parser splits.
  bool lex_number() {
    std::uint32_t start = pos_;
    std::uint32_t i = pos_ + 1;
    unsigned base = 10;
    bool empty_int = false;
    bool maybe_float = true;
    if (s_[start] == '0') {
      unsigned char c = byte(i);
      // A binary or octal prefix still eats decimal digits, so `0b12` reads both digits and the
      // base test below fails at the `2`.
      if (c == 'b' || c == 'o' || c == 'x') {
        base = c == 'b' ? 2 : c == 'o' ? 8 : 16;
        ++i;
        empty_int = !eat_digits(i, base == 16);
        // After a prefix with no digits the number cannot be a float; it fails as having no valid
        // digits.
        maybe_float = !empty_int;
      } else if (is_digit(c) || c == '_') {
        eat_digits(i, false);
      } else if (c != '.' && c != 'e' && c != 'E') {
        // Any other byte after a leading `0`, as in `0u8`, leaves an integer. `0.5` and `0e3` keep
        // the float path open.
        maybe_float = false;
      }
    } else {
      eat_digits(i, false);
    }

    bool is_float = false;
    bool empty_exponent = false;
    if (maybe_float) {
      unsigned char c = byte(i);
      // `1.` is a float, but `1..2` and `1.e5` end the number at the `1`, because a `.` or an
      // identifier start follows the dot.
      if (c == '.' && byte(i + 1) != '.' && !is_id_start_at(i + 1)) {
        is_float = true;
        ++i;
        if (is_digit(byte(i))) {
          eat_digits(i, false);
          if (byte(i) == 'e' || byte(i) == 'E') {
            ++i;
            empty_exponent = !eat_exponent(i);
          }
        }
      } else if (c == 'e' || c == 'E') {
        is_float = true;
        ++i;
        empty_exponent = !eat_exponent(i);
      }
    }

    if (empty_int) return fail(start, "no valid digits found for number");
    if (is_float) {
      if (empty_exponent) return fail(start, "expected at least one digit in exponent");
      if (base != 10) {
        const char* name = base == 16 ? "hexadecimal" : base == 8 ? "octal" : "binary";
        // For example, `0x1.5` takes the dot path and fails here. `0x1e5` is still an integer,
        // because `e` is a hex digit.
        return fail(start, std::string(name) + " float literal is not supported");
      }
    } else if (base == 2 || base == 8) {
      for (std::uint32_t j = start + 2; j < i; ++j) {
        unsigned char c = static_cast<unsigned char>(s_[j]);
        // For example, in `0o78` the `8` gives 8 - '0' = 8, which is not below the base, so it
        // fails at the 8.
        if (c != '_' && static_cast<unsigned>(c - '0') >= base)
          return fail(j, "invalid digit for a base " + std::to_string(base) + " literal");
      }
    }
    return finish_literal(start, i, is_float ? LiteralKind::Float : LiteralKind::Integer);
  }

  // --- comments --------------------------------------------------------------------------------

  // `//` to the end of the line; `///` (not `////`) and `//!` are doc comments.
  bool lex_line_comment() {
    std::uint32_t start = pos_;
    unsigned char c2 = byte(start + 2);
    bool inner = c2 == '!';
    bool outer = c2 == '/' && byte(start + 3) != '/';
    const void* eol = std::memchr(s_ + start, '\n', n_ - start);
    std::uint32_t end = eol ? static_cast<std::uint32_t>(static_cast<const char*>(eol) - s_) : n_;
    pos_ = end;
    // Ordinary comments produce no token.
    if (!inner && !outer) return true;
    // When there is no newline, end equals n_, so a CR at the very end is kept and refused as
    // bare.
    if (end > start && s_[end - 1] == '\r' && end < n_) --end;  // the CR of a CRLF line end
    for (std::uint32_t j = start + 3; j < end; ++j)
      if (s_[j] == '\r') return fail(j, "bare CR not allowed in doc-comment");
    push(TokenKind::DocComment, start, end,
         static_cast<std::uint8_t>(inner ? DocStyle::InnerLine : DocStyle::OuterLine));
    return true;
  }

  // `/* ... */`, nested; `/**` (not `/***` or `/**/`) and `/*!` are doc comments.
  bool lex_block_comment() {
    std::uint32_t start = pos_;
    unsigned char c2 = byte(start + 2);
    unsigned char c3 = byte(start + 3);
    bool inner = c2 == '!';
    bool outer = c2 == '*' && c3 != '*' && c3 != '/';
    std::uint32_t depth = 1;
    std::uint32_t i = start + 2;
    while (true) {
      if (i >= n_) {
        return fail(start, inner || outer ? "unterminated block doc-comment" : "unterminated block comment");
      }
      char c = s_[i];
      if (c == '/' && byte(i + 1) == '*') {
        ++depth;
        i += 2;
      } else if (c == '*' && byte(i + 1) == '/') {
        i += 2;
        if (--depth == 0) break;
      } else {
        ++i;
      }
    }
    pos_ = i;
    if (!inner && !outer) return true;
    for (std::uint32_t j = start + 3; j + 2 < i; ++j)
      if (s_[j] == '\r' && s_[j + 1] != '\n') return fail(j, "bare CR not allowed in doc-comment");
    push(TokenKind::DocComment, start, i,
         static_cast<std::uint8_t>(inner ? DocStyle::InnerBlock : DocStyle::OuterBlock));
    return true;
  }
};

std::optional<SyntaxError> lex_into(std::string_view text, TokenBuffer& out) {
  out.text = text;
  out.tokens.clear();
  // Offsets and lengths are 32-bit, and n_ itself is the offset of the Eof token.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return SyntaxError{"source text is too large", 0};
  // The whole text is checked first, so char_at can assume valid UTF-8 wherever it decodes.
  std::size_t valid = text::valid_utf8_prefix(text);
  if (valid != text.size()) {
    return SyntaxError{"stream did not contain valid UTF-8", static_cast<std::uint32_t>(valid)};
  }
  // Real code averages three and a half to six bytes per token. One token reserved for every two
  // bytes covers all but the densest text (long runs of one-character tokens), so the vector
  // almost never grows, which would hold the old and the new block at once. The pages past the
  // last token written are never touched: the spare capacity costs address space, not memory.
  out.tokens.reserve(text.size() / 2 + 16);
  std::optional<SyntaxError> error = Lexer(text, out.tokens).run();
  if (error) {
    // On failure the tokens are cleared and their memory is released, so a failed lex leaves an
    // empty buffer.
    out.tokens.clear();
    out.tokens.shrink_to_fit();
  }
  return error;
}

}  // namespace

std::optional<SyntaxError> lex(std::string text, TokenBuffer& out) {
  // The string is moved into shared storage before out.text takes its view, so the view stays
  // valid as long as out.owned holds it.
  auto owned = std::make_shared<const std::string>(std::move(text));
  out.owned = owned;
  return lex_into(*owned, out);
}

std::optional<SyntaxError> lex_borrowed(std::string_view text, TokenBuffer& out) {
  // No earlier owned text is kept. The caller must keep `text` alive for as long as `out` is used.
  out.owned.reset();
  return lex_into(text, out);
}

}  // namespace syntax
