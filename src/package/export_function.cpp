// The reader covers the function's name, parameters, attribute records and doc texts. Its string
// resources, permissions and data schema type are not read yet.
#include "package/export_function.h"

#include <string>
#include <utility>

#include "attributes/doc_text.h"
#include "attributes/read_attributes.h"
#include "cli/log.h"
#include "types/resolve_type.h"

namespace {

// A typed argument with a plain identifier pattern becomes a parameter; receivers and other
// patterns are passed over.
Status add_parameter(WalkContext& context, const syntax::ParsedFile& file, const syntax::FnArg& arg,
                     ExportedFunction& function) {
  if (arg.is_receiver || !arg.type || arg.pat.kind != syntax::PatKind::Ident) return std::nullopt;
  const std::string ident(arg.pat.ident);
  log_line("ArgName: " + ident);
  if (arg.pat.by_ref) return make_error("Argument " + ident + " can't be by reference");
  if (arg.pat.is_mut) return make_error("Argument " + ident + " can't be mutable to prevent rebinding");
  Result<TypeEntry> parameter =
      resolve_type(context, file, *arg.type, arg.pat.ident, collect_source_attributes(file.buffer, arg.attrs));
  if (!parameter) return std::move(parameter).error();
  function.Parameters.push_back(std::move(parameter).value());
  return std::nullopt;
}

}  // namespace

Result<std::optional<ExportedFunction>> export_function(WalkContext& context, const syntax::ParsedFile& file,
                                                        const syntax::Item& item) {
  log_line("Function: " + std::string(item.sig.ident));
  if (item.vis.kind != syntax::VisKind::Public) return std::optional<ExportedFunction>();
  log_line("  (public)");

  SourceAttributes attrs = collect_source_attributes(file.buffer, item.attrs);
  Result<bool> ignored = read_ignored_marker(attrs);
  if (!ignored) return std::move(ignored).error();
  if (*ignored) return std::optional<ExportedFunction>();

  ExportedFunction function;
  for (const syntax::FnArg& arg : item.sig.inputs)
    if (Status failed = add_parameter(context, file, arg, function)) return std::move(*failed);

  // Not ignored, so the list holds no `kestrion_ignored` that the reader would refuse.
  Result<AttributeList> records = read_attributes(attrs);
  if (!records) return std::move(records).error();
  function.Attributes = std::move(records).value();

  DocText doc = read_description(attrs);
  function.DisplayName = std::move(doc.DisplayName);
  function.Description = std::move(doc.Description);
  function.DocumentProperties = std::move(doc.DocumentProperties);
  function.NativeName = std::string(item.sig.ident);
  return std::optional<ExportedFunction>(std::move(function));
}
