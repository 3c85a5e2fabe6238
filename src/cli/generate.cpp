#include "cli/generate.h"

#include "cli/read_source_file.h"
#include "model/document_builder.h"
#include "model/document_writer.h"
#include "types/walk_context.h"
#include "package/walker.h"
#include "syntax/normalise_source.h"
#include "syntax/parse.h"
#include "base/utf8.h"
#include "types/builtin_types.h"

Result<GeneratedTexts> generate(const std::string& path) {
  const std::string path_text = text::decode_utf8_lossy(path);
  Result<std::string> source = read_source_file(path, path_text);
  if (!source) return std::move(source).error();

  syntax::ParsedFile parsed;
  // The parser's message reaches the user as it is: no file name, line or column.
  if (auto error = syntax::parse_file(normalise_source(*source), parsed)) return make_error(error->message);

  WalkContext context;
  context.entry_path = path_text;
  context.builtins = build_builtin_type_table();
  Result<Schema> schema = walk_package(context, parsed);
  if (!schema) return std::move(schema).error();

  GeneratedTexts texts;
  // The walk has written the schema text for its log already.
  texts.schema = std::move(context.schema_text);
  Result<std::string> document = write_document(build_document(*schema));
  if (!document) return std::move(document).error();
  texts.document = std::move(*document);
  return texts;
}
