#include "package/export_function.h"

#include <string>
#include <utility>

#include "attributes/doc_text.h"
#include "attributes/read_attributes.h"
#include "base/log.h"
#include "package/function_data_schema.h"
#include "protocol/function_resources.h"
#include "types/resolve_type.h"

namespace {

// A typed argument with a plain identifier pattern becomes a parameter; receivers and other
// patterns (tuples, `_`, structs) are passed over. A parameter is a value the caller hands over:
// it may be neither borrowed through `ref` nor rebound through `mut`.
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
  log_line("Function: " + std::string(item.sig->ident));
  if (item.vis.kind != syntax::VisKind::Public) return std::optional<ExportedFunction>();
  log_line("  (public)");

  SourceAttributes attrs = collect_source_attributes(file.buffer, item.attrs);
  Result<bool> ignored = read_ignored_marker(attrs);
  if (!ignored) return std::move(ignored).error();
  if (*ignored) return std::optional<ExportedFunction>();

  ExportedFunction function;
  function.NativeName = std::string(item.sig->ident);
  for (const syntax::FnArg& arg : item.sig->inputs)
    if (Status failed = add_parameter(context, file, arg, function)) return std::move(*failed);

  // Not ignored, so the list holds no `kestrion_ignored` that the reader would refuse.
  Result<AttributeList> records = read_attributes(attrs);
  if (!records) return std::move(records).error();
  function.Attributes = std::move(records).value();
  if (Status failed = apply_function_resources(file, function)) return std::move(*failed);

  DocText doc = read_description(attrs);
  function.DisplayName = std::move(doc.DisplayName);
  function.Description = std::move(doc.Description);
  function.DocumentProperties = std::move(doc.DocumentProperties);

  if (Status failed = resolve_function_data_schema(context, file, function)) return std::move(*failed);
  return std::optional<ExportedFunction>(std::move(function));
}
