// Decoding of literal tokens. The lexer has validated every literal, so the decoders here trust
// the text: each escape is well formed and every character is allowed where it stands.

#include "syntax/literal.h"

#include <cstdint>
#include <vector>

#include "base/utf8.h"

namespace syntax {
namespace {

unsigned hex_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// The literal's text without its suffix.
std::string_view literal_body(const TokenBuffer& buffer, const Token& literal) {
  std::string_view s = buffer.text_of(literal);
  return s.substr(0, s.size() - literal.suffix);
}

// Decodes the escape at s[i] == '\\' and appends its value: a byte for `\x` in byte literals
// (where it may exceed 0x7F), a UTF-8 character otherwise. Returns the index after the escape.
std::size_t append_escape(std::string_view s, std::size_t i, bool raw_bytes, std::string& out) {
  char c = s[i + 1];
  switch (c) {
    case 'n': out.push_back('\n'); return i + 2;
    case 'r': out.push_back('\r'); return i + 2;
    case 't': out.push_back('\t'); return i + 2;
    case '0': out.push_back('\0'); return i + 2;
    case 'x': {
      unsigned v = hex_value(s[i + 2]) * 16 + hex_value(s[i + 3]);
      if (raw_bytes || v < 0x80) {
        out.push_back(static_cast<char>(v));
      } else {
        text::append_utf8(out, v);
      }
      return i + 4;
    }
    case 'u': {
      char32_t v = 0;
      std::size_t j = i + 3;  // past `\u{`
      for (; s[j] != '}'; ++j)
        if (s[j] != '_') v = v * 16 + hex_value(s[j]);
      text::append_utf8(out, v);
      return j + 1;
    }
    default:  // `\\`, `\'`, `\"`
      out.push_back(c);
      return i + 2;
  }
}

// The contents of a quoted literal with escapes processed, CRLF read as LF and line
// continuations (a backslash before a line break) skipping the break and the blanks after it.
std::string unescape(std::string_view s, bool raw_bytes) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '\\') {
      char next = s[i + 1];
      if (next == '\n' || next == '\r') {
        i += 1;
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
        continue;
      }
      i = append_escape(s, i, raw_bytes, out);
    } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      ++i;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

std::string without_crlf(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out.push_back(s[i]);
  return out;
}

// Decimal digits of the value of `digits` in `base` (separators already removed), any size:
// the value is kept in base-10^9 limbs, least significant first, and the digits are taken in
// chunks whose value fits 32 bits, so a long literal costs few passes over the limbs.
std::string to_decimal(std::string_view digits, unsigned base) {
  const std::size_t chunk = base == 2 ? 31 : base == 8 ? 10 : 7;
  std::vector<std::uint32_t> limbs;
  for (std::size_t at = 0; at < digits.size(); at += chunk) {
    std::uint64_t factor = 1;
    std::uint64_t carry = 0;
    for (std::size_t k = at; k < digits.size() && k < at + chunk; ++k) {
      factor *= base;
      carry = carry * base + hex_value(digits[k]);
    }
    for (std::uint32_t& limb : limbs) {
      std::uint64_t v = limb * factor + carry;
      limb = static_cast<std::uint32_t>(v % 1000000000u);
      carry = v / 1000000000u;
    }
    while (carry != 0) {
      limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000u));
      carry /= 1000000000u;
    }
  }
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  if (limbs.empty()) return "0";
  std::string out = std::to_string(limbs.back());
  for (std::size_t k = limbs.size() - 1; k-- > 0;) {
    std::string part = std::to_string(limbs[k]);
    out.append(9 - part.size(), '0');
    out += part;
  }
  return out;
}

}  // namespace

std::string string_value(const TokenBuffer& buffer, const Token& literal) {
  std::string_view body = literal_body(buffer, literal);
  LiteralKind kind = literal.literal();
  switch (kind) {
    case LiteralKind::RawStr:
    case LiteralKind::RawByteStr:
    case LiteralKind::RawCStr: {
      std::size_t quote = body.find('"');
      std::size_t hashes = 0;
      while (hashes < quote && body[quote - 1 - hashes] == '#') ++hashes;
      std::size_t len = body.size() - quote - 2 - hashes;
      return without_crlf(body.substr(quote + 1, len));
    }
    case LiteralKind::Str:
    case LiteralKind::ByteStr:
    case LiteralKind::CStr: {
      std::size_t quote = body.find('"');
      // In byte and C strings a `\x` escape above 7F is one byte, not a character.
      return unescape(body.substr(quote + 1, body.size() - quote - 2), kind != LiteralKind::Str);
    }
    default:
      return std::string(body);
  }
}

char32_t char_value(const TokenBuffer& buffer, const Token& literal) {
  std::string_view body = literal_body(buffer, literal);
  std::size_t quote = body.find('\'');
  std::string_view contents = body.substr(quote + 1, body.size() - quote - 2);
  if (contents.empty()) return 0;
  if (contents[0] == '\\') {
    std::string value;
    append_escape(contents, 0, true, value);
    if (value.size() == 1) return static_cast<unsigned char>(value[0]);
    return text::decode_char(value, 0).value;
  }
  return text::decode_char(contents, 0).value;
}

IntegerValue integer_value(const TokenBuffer& buffer, const Token& literal) {
  std::string_view text = buffer.text_of(literal);
  std::string_view body = text.substr(0, text.size() - literal.suffix);
  unsigned base = 10;
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'o' || body[1] == 'b')) {
    base = body[1] == 'x' ? 16 : body[1] == 'o' ? 8 : 2;
    body.remove_prefix(2);
  }
  std::string digits;
  digits.reserve(body.size());
  for (char c : body)
    if (c != '_') digits.push_back(c);
  IntegerValue value;
  value.suffix = text.substr(text.size() - literal.suffix);
  if (base == 10) {
    std::size_t first = digits.find_first_not_of('0');
    value.digits = first == std::string::npos ? "0" : digits.substr(first);
  } else {
    value.digits = to_decimal(digits, base);
  }
  return value;
}

std::string doc_comment_text(const TokenBuffer& buffer, const Token& doc) {
  std::string_view s = buffer.text_of(doc);
  switch (doc.doc_style()) {
    case DocStyle::OuterLine:
    case DocStyle::InnerLine:
      return std::string(s.substr(3));  // the lexer leaves the CR of a CRLF line end outside
    case DocStyle::OuterBlock:
    case DocStyle::InnerBlock:
      return without_crlf(s.substr(3, s.size() - 5));
  }
  return {};
}

}  // namespace syntax
