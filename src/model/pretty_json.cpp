/*
 * Holds the out-of-line steps of the block writer, the ones that hand bytes to a sink or take the
 * slow path. append_to makes a sink that appends to a string through its target pointer. flush
 * passes the gathered bytes on and resets the cursor. The deep indent, long string and escaped
 * string paths write through put, which flushes first or, for a piece larger than the block,
 * writes it straight to the sink. The three forms are instantiated here to match the extern
 * declarations, so each is compiled once.
 */
#include "model/pretty_json.h"

#include <algorithm>

#include "base/utf8.h"

ByteSink append_to(std::string& text) {
  // The lambda captures nothing, so it converts to the plain function pointer ByteSink holds; the
  // string is reached through target and must outlive every block that writes to it.
  return {[](void* target, std::string_view bytes) { static_cast<std::string*>(target)->append(bytes); }, &text};
}

template <JsonForm kForm>
void JsonBlock<kForm>::flush() {
  // An empty block makes no call, so the sink never gets a zero-length write from here.
  if (at != block) sink.write(sink.target, std::string_view(block, static_cast<std::size_t>(at - block)));
  at = block;
}

template <JsonForm kForm>
bool JsonBlock<kForm>::flush_for(std::size_t n) {
  flush();
  return n <= sizeof block;
}

template <JsonForm kForm>
void JsonBlock<kForm>::deep_line_start(bool comma, std::size_t spaces) {
  using Pieces = pretty_json_detail::FormPieces<kForm>;
  // A skip of 1 starts the copy past the comma, leaving only the line feed.
  const std::size_t skip = comma ? 0 : 1;
  put(Pieces::line_start.data() + skip, Pieces::comma_line_feed - skip);
  // The run of spaces after the comma and line feed; an indent longer than this run is written in
  // several chunks, and each put may flush between them.
  const std::string_view all_spaces = Pieces::line_start.substr(Pieces::comma_line_feed);
  while (spaces > 0) {
    const std::size_t n = std::min(spaces, all_spaces.size());
    put(all_spaces.data(), n);
    spaces -= n;
  }
}

template <JsonForm kForm>
void JsonBlock<kForm>::long_string(std::string_view value, std::string_view close) {
  using Pieces = pretty_json_detail::FormPieces<kForm>;
  put(Pieces::quote);
  while (!value.empty()) {
    // As many bytes as surely fit once escaped, with the escaper's slack.
    const auto left = static_cast<std::size_t>(block + sizeof block - at);
    // Worst case per piece: e.g. in the text form with 100 bytes left, (100 - 8) / 6 = 15 source
    // bytes escape to at most 90 bytes, and the 8 bytes of slack still end inside the block.
    const std::size_t fit =
        left > pretty_json_detail::kEscapeSlack ? (left - pretty_json_detail::kEscapeSlack) / Pieces::escape_factor : 0;
    // Fewer than slack plus one escaped byte are free, so the block is emptied; the next pass has
    // the whole block and always gets a nonzero fit.
    if (fit == 0) {
      flush();
      continue;
    }
    const std::size_t n = std::min(fit, value.size());
    // The escaper may store slack bytes past the cursor it returns, which the fit above keeps
    // inside the block.
    at = Pieces::escape(at, value.substr(0, n));
    value.remove_prefix(n);
  }
  put(close);
}

template <JsonForm kForm>
void JsonBlock<kForm>::escaped_string(std::string_view value, std::string_view close) {
  using Pieces = pretty_json_detail::FormPieces<kForm>;
  if constexpr (kForm == JsonForm::kLogText) {
    // Decoding string by string gives the same bytes as decoding the whole line: the pieces
    // between strings are ASCII, which never belongs to a multi-byte sequence, valid or not, and
    // escaping only touches ASCII bytes.
    if (!text::is_valid_utf8(value)) {
      // The decoded copy lives until long_string returns, and long_string writes it all before
      // returning.
      const std::string decoded = text::decode_utf8_lossy(value);
      return long_string(decoded, close);
    }
  }
  // Worst-case size, e.g. a 1000-byte value in the text form closed by a quote: 1 + 6000 + 8 + 1 =
  // 6010 bytes.
  const std::size_t need = Pieces::quote.size() + Pieces::escape_factor * value.size() +
                           pretty_json_detail::kEscapeSlack + close.size();
  // room fails only when the worst case is larger than an empty block; long_string then escapes
  // the value in parts.
  if (!room(need)) return long_string(value, close);
  std::memcpy(at, Pieces::quote.data(), Pieces::quote.size());
  at = Pieces::escape(at + Pieces::quote.size(), value);
  std::memcpy(at, close.data(), close.size());
  at += close.size();
}

template struct JsonBlock<JsonForm::kText>;
template struct JsonBlock<JsonForm::kLogText>;
template struct JsonBlock<JsonForm::kInString>;
