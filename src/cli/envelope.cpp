#include "cli/envelope.h"

#include <algorithm>
#include <string_view>

#include "cli/write_all.h"
#include "model/json_string.h"

namespace {

// Input bytes escaped between two offers to write, and the size a block reaches before it is
// written. A slice adds at most six bytes per input byte.
constexpr std::size_t kSlice = 64 * 1024;
constexpr std::size_t kBlock = 1024 * 1024;

// Builds the envelope into `out`, calling `offer` after each slice of a text; `offer` may write
// and empty `out`, and returns false to stop the build.
template <class Offer>
bool build_envelope(const GeneratedTexts& texts, std::string& out, Offer offer) {
  const auto text = [&](std::string_view value) {
    out += '"';
    while (!value.empty()) {
      append_json_escaped(out, value.substr(0, kSlice));
      value.remove_prefix(std::min(kSlice, value.size()));
      if (!offer()) return false;
    }
    out += '"';
    return true;
  };
  out += "{\"schema\":";
  if (!text(texts.schema)) return false;
  out += ",\"document\":";
  if (!text(texts.document)) return false;
  out += '}';
  return true;
}

}  // namespace

std::string write_envelope(const GeneratedTexts& texts) {
  std::string out;
  out.reserve(json_string_size(texts.schema) + json_string_size(texts.document) + 24);
  build_envelope(texts, out, [] { return true; });
  return out;
}

int write_envelope(int fd, const GeneratedTexts& texts) {
  std::string block;
  block.reserve(kBlock + 6 * kSlice + 64);
  int error = 0;
  const auto offer = [&] {
    if (block.size() < kBlock) return true;
    error = write_all(fd, block);
    block.clear();
    return error == 0;
  };
  if (build_envelope(texts, block, offer)) error = write_all(fd, block);
  return error;
}
