#include "cli/envelope.h"

#include <cstring>

#include "model/json_string.h"

namespace {
constexpr std::string_view kOpen = "{\"schema\":";
constexpr std::string_view kMiddle = ",\"document\":";
constexpr std::string_view kClose = "}";

char* put(char* out, std::string_view piece) {
  std::memcpy(out, piece.data(), piece.size());
  return out + piece.size();
}
}  // namespace

std::string write_envelope(const GeneratedTexts& texts) {
  // The texts can be tens of megabytes: the envelope is sized exactly first and then written in
  // one pass, so no byte is moved twice.
  const std::size_t schema_size = json_string_size(texts.schema);
  const std::size_t document_size = json_string_size(texts.document);
  std::string out(kOpen.size() + schema_size + kMiddle.size() + document_size + kClose.size(), '\0');
  char* at = put(out.data(), kOpen);
  at = write_json_string(at, texts.schema);
  at = put(at, kMiddle);
  at = write_json_string(at, texts.document);
  put(at, kClose);
  return out;
}
