#include "cli/envelope.h"

#include "model/json_string.h"

std::string write_envelope(const GeneratedTexts& texts) {
  std::string out;
  out.reserve(std::max<std::size_t>(128, texts.schema.size() + texts.document.size() + 64));
  out += '{';
  append_json_string(out, "schema");
  out += ':';
  append_json_string(out, texts.schema);
  out += ',';
  append_json_string(out, "document");
  out += ':';
  append_json_string(out, texts.document);
  out += '}';
  return out;
}
