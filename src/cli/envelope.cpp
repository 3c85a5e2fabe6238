#include "cli/envelope.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/streams.h"
#include "model/json_string.h"

namespace {

// The envelope is escaped into a block on the stack, which is handed on whenever it fills. The
// block lives on the stack because the run's records have just been freed: a large allocation
// here would first sort all their small freed chunks.
constexpr std::size_t kBlock = 64 * 1024;
// Room kept after a text for the escaper's slack and the pieces that close the text and open the next.
constexpr std::size_t kClosingRoom = 32;

// Builds the envelope block by block, calling `emit` with each full block and the last one;
// stops when `emit` returns false.
template <class Emit>
bool build_envelope(const GeneratedTexts& texts, Emit emit) {
  char block[kBlock];
  char* at = block;
  const auto put = [&](std::string_view piece) {
    std::memcpy(at, piece.data(), piece.size());  // a few bytes: the block keeps room for them
    at += piece.size();
  };
  const auto put_text = [&](std::string_view text) {
    put("\"");
    while (!text.empty()) {
      // As many input bytes as surely fit (six bytes each at most, and the escaper's slack),
      // keeping room for the closing pieces.
      const auto left = static_cast<std::size_t>(block + kBlock - at);
      const std::size_t fit = left > kClosingRoom ? (left - kClosingRoom) / 6 : 0;
      if (fit == 0) {
        if (!emit(std::string_view(block, static_cast<std::size_t>(at - block)))) return false;
        at = block;
        continue;
      }
      const std::size_t n = std::min(fit, text.size());
      at = write_json_escaped(at, text.substr(0, n));
      text.remove_prefix(n);
    }
    put("\"");
    return true;
  };
  put("{\"schema\":");
  if (!put_text(texts.schema)) return false;
  put(",\"document\":");
  if (!put_text(texts.document)) return false;
  put("}");
  return emit(std::string_view(block, static_cast<std::size_t>(at - block)));
}

}  // namespace

std::string write_envelope(const GeneratedTexts& texts) {
  std::string out;
  out.reserve(json_string_size(texts.schema) + json_string_size(texts.document) + 24);
  build_envelope(texts, [&](std::string_view bytes) {
    out.append(bytes);
    return true;
  });
  return out;
}

int write_envelope(int fd, const GeneratedTexts& texts) {
  int error = 0;
  build_envelope(texts, [&](std::string_view bytes) {
    error = platform::write_all(fd, bytes);
    return error == 0;
  });
  return error;
}
