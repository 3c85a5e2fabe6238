#include "cli/generate.h"

#include <utility>

#include "cli/read_source_file.h"
#include "model/document_writer.h"
#include "types/walk_context.h"
#include "package/walker.h"
#include "syntax/normalise_source.h"
#include "syntax/parse.h"
#include "base/utf8.h"
#include "types/builtin_types.h"

namespace {

// Parses and walks the root file. The syntax tree, the source text and the walk's state (the
// registry's keys, the parsed candidate files) end here: nothing after the walk reads them, and
// the texts written next are the run's largest.
Result<Schema> build_schema(const std::string& path_text, std::string source) {
  syntax::ParsedFile parsed;
  std::string normalised = normalise_source(source);
  std::string().swap(source);
  // The parser's message reaches the user as it is: no file name, line or column.
  if (auto error = syntax::parse_file(std::move(normalised), parsed)) return make_error(error->message);

  WalkContext context;
  context.entry_path = path_text;
  context.builtins = build_builtin_type_table();
  return build_package_schema(context, parsed);
}

}  // namespace

Result<Schema> generate(const std::string& path) {
  const std::string path_text = text::decode_utf8_lossy(path);
  Result<std::string> source = read_source_file(path, path_text);
  if (!source) return std::move(source).error();

  Result<Schema> schema = build_schema(path_text, std::move(source).value());
  if (!schema) return std::move(schema).error();

  log_schema(*schema);
  if (Status error = check_document_keys(*schema)) return std::move(*error);
  return schema;
}
