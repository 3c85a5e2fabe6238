// Any bytes through the front end as the program takes a root file: the UTF-8 check, comment
// normalisation, the lexer and parser, then every rendering a parsed file offers (attribute texts,
// type texts, doc values).
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/utf8.h"
#include "syntax/normalise_source.h"
#include "syntax/listing.h"
#include "syntax/parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  if (!text::is_valid_utf8(source)) return 0;  // the program refuses such a file before parsing
  syntax::ParsedFile parsed;
  if (syntax::parse_file(normalise_source(source), parsed)) return 0;
  (void)syntax::attribute_renderings(parsed);
  (void)syntax::doc_values(parsed);
  (void)syntax::type_texts(parsed);
  return 0;
}
