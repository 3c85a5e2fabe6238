#include "cli/envelope.h"

#include "model/json_string.h"

std::string write_envelope(const GeneratedTexts& texts) {
  std::string out;
  // The texts can be tens of megabytes. Escaping adds a few bytes per line of pretty JSON, so
  // twice their size is room enough to write the envelope without moving it; memory that is
  // reserved but never written costs nothing.
  out.reserve(2 * (texts.schema.size() + texts.document.size()) + 128);
  out += "{\"schema\":";
  append_json_string(out, texts.schema);
  out += ",\"document\":";
  append_json_string(out, texts.document);
  out += '}';
  return out;
}
