// The package walk, step by step: re-exports, the items in source order, the package directives,
// the collected and numbered schema, the schema-wide rules in their fixed order, and the final
// renaming of types published by other Apps.
#include "package/walker.h"

#include <string>
#include <string_view>
#include <utility>

#include "attributes/doc_text.h"
#include "attributes/read_attributes.h"
#include "attributes/rules/date_only.h"
#include "attributes/rules/enum_source.h"
#include "attributes/rules/formatted_text.h"
#include "attributes/rules/unique.h"
#include "chart/check_charts.h"
#include "base/log.h"
#include "model/schema_writer.h"
#include "package/app_identity.h"
#include "package/derive_check.h"
#include "package/export_function.h"
#include "package/package_directives.h"
#include "package/reexport_map.h"
#include "package/rules/enum_defaults.h"
#include "package/rules/exported_names.h"
#include "package/rules/external_schema_types.h"
#include "package/rules/foreign_type_schema.h"
#include "package/rules/function_attributes.h"
#include "package/rules/types_only.h"
#include "package/type_name_passes.h"
#include "protocol/protocol_conformance.h"
#include "protocol/protocol_inputs.h"
#include "protocol/resource_attachment.h"
#include "types/explore_type.h"
#include "types/type_items.h"
#include "model/record_names.h"
#include "model/resolve_entry.h"

namespace {

// A struct, enum or type alias is exported when it carries a Kestrion record or derives a
// recognised name; exploring it registers it and every type it refers to.
Status visit_type_item(WalkContext& context, const syntax::ParsedFile& file, const syntax::Item& item) {
  Result<AttributeList> records = read_attributes(collect_source_attributes(file.buffer, item.attrs));
  if (!records) return std::move(records).error();
  if (records->empty() && !derives_recognised_name(file.buffer, item.attrs, context.derive_names)) return std::nullopt;
  Result<TypeEntry> explored = explore_type(context, file, item.ident, item.ident, true);
  if (!explored) return std::move(explored).error();
  return std::nullopt;
}

Result<std::vector<ExportedFunction>> visit_items(WalkContext& context, const syntax::ParsedFile& file) {
  // Each type item of the root file is registered at most once under its own name: the registry
  // is sized for them up front rather than grown by doubling, which would hold two copies of its
  // entries while it moves them.
  std::size_t type_items = 0;
  for (const syntax::Item& item : file.file.items) type_items += is_type_item(item) ? 1 : 0;
  context.registry.entries.reserve(context.registry.entries.size() + type_items);
  std::vector<ExportedFunction> functions;
  for (const syntax::Item& item : file.file.items) {
    if (item.kind == syntax::ItemKind::Fn) {
      Result<std::optional<ExportedFunction>> function = export_function(context, file, item);
      if (!function) return std::move(function).error();
      if (*function) functions.push_back(std::move(**function));
    } else if (is_type_item(item)) {
      if (Status failed = visit_type_item(context, file, item)) return std::move(*failed);
    }
  }
  return functions;
}

// The entries move out of the registry, which is emptied: a copy of every type tree would double
// the walk's largest records. The keys stay behind for the exported-name rule.
std::vector<TypeEntry> collect_types(WalkContext& context) {
  TypeRegistry& registry = context.registry;
  std::vector<TypeEntry> types;
  types.reserve(registry.entries.size());
  context.registered_names.reserve(registry.entries.size());
  for (auto& [key, entry] : registry.entries) {
    context.registered_names.push_back({key, has_attribute(entry.Attributes, record::FullyQualifiedName)});
    if (!key.empty()) types.push_back(std::move(entry));
  }
  registry = TypeRegistry{};
  return types;
}

void number_schema(Schema& schema) {
  for (TypeEntry& type : schema.Types) number_tree(type, 0);
  for (ExportedFunction& function : schema.Functions) {
    std::int32_t counter = 0;
    for (TypeEntry& parameter : function.Parameters) counter = number_tree(parameter, counter);
  }
}

void apply_package_texts(Schema& schema, const syntax::ParsedFile& file) {
  DocText doc = read_description(collect_source_attributes(file.buffer, file.file.attrs));
  schema.DisplayName = std::move(doc.DisplayName);
  schema.Description = std::move(doc.Description);
  schema.DocumentProperties = std::move(doc.DocumentProperties);
}

// Formatted text may only flow out: no runtime input (a protocol union's requests, a function's
// parameters) and no persistent data (a function's data schema type) may reach it.
Status check_formatted_text_reachability(const Schema& schema) {
  // Every node the searches reach lies in a type tree or a parameter: without a record in them
  // there is nothing to find.
  bool any = record_appears(schema.Types, record::FormattedText);
  for (const ExportedFunction& function : schema.Functions)
    any = any || record_appears(function.Parameters, record::FormattedText);
  if (!any) return std::nullopt;
  FormattedTextSearch search = start_formatted_text_search(schema.Types);
  auto unreachable = [&search](const TypeEntry& entry) { return check_formatted_text_unreachable(search, entry); };
  ProtocolInputSearch inputs = start_protocol_input_search(schema);
  for (const TypeEntry& type : schema.Types) {
    if (!has_attribute(type.Attributes, record::KestrionProtocol)) continue;
    if (Status failed = visit_protocol_inputs(inputs, type, unreachable)) return failed;
  }
  for (const ExportedFunction& function : schema.Functions)
    for (const TypeEntry& parameter : function.Parameters)
      if (Status failed = unreachable(parameter)) return failed;
  for (const ExportedFunction& function : schema.Functions) {
    const Attribute* data_schema = find_attribute(function.Attributes, record::FunctionDataSchema);
    if (data_schema == nullptr) continue;
    for (const TypeEntry& type : schema.Types)
      if (type.NativeName == data_schema->Value)
        if (Status failed = unreachable(type)) return failed;
  }
  return std::nullopt;
}

// The schema-wide rules, in their fixed order; the first failure ends the walk.
Status run_schema_rules(WalkContext& context, const syntax::ParsedFile& file, Schema& schema) {
  reduce_schema_names(schema);
  apply_package_texts(schema, file);
  const std::optional<std::string> app_identity = read_app_identity(context);
  if (Status failed = check_foreign_type_schemas(schema, app_identity)) return failed;
  if (Status failed = check_types_only(schema)) return failed;
  if (Status failed = check_resource_attachment(schema)) return failed;
  if (Status failed = check_unique(schema.Types)) return failed;

  if (Status failed = check_function_date_only(schema)) return failed;
  if (Status failed = check_date_only(schema.Types, schema.Types)) return failed;
  for (const ExportedFunction& function : schema.Functions)
    if (Status failed = check_date_only(schema.Types, function.Parameters)) return failed;

  if (Status failed = check_enum_sources(schema)) return failed;

  if (Status failed = check_formatted_text_host(schema.Types, schema.Types)) return failed;
  if (Status failed = check_function_formatted_text(schema)) return failed;
  for (const ExportedFunction& function : schema.Functions)
    if (Status failed = check_formatted_text_host(schema.Types, function.Parameters)) return failed;
  if (Status failed = check_formatted_text_reachability(schema)) return failed;

  if (Status failed = check_charts(schema)) return failed;
  if (Status failed = check_protocol_conformance(schema, collect_endpoint_protocols(schema))) return failed;
  if (Status failed = check_exported_names(context, file)) return failed;
  translate_enum_defaults(schema);
  return std::nullopt;
}

}  // namespace

Result<Schema> build_package_schema(WalkContext& context, const syntax::ParsedFile& file) {
  collect_reexports(file.file, context.reexports);

  Result<std::vector<ExportedFunction>> functions = visit_items(context, file);
  if (!functions) return std::move(functions).error();

  Result<AttributeList> package_attributes = read_package_directives(file);
  if (!package_attributes) return std::move(package_attributes).error();
  if (Status failed = check_external_schema_types(context)) return std::move(*failed);

  Schema schema;
  schema.Types = collect_types(context);
  schema.Functions = std::move(functions).value();
  number_schema(schema);
  schema.Attributes = std::move(package_attributes).value();
  if (Status failed = run_schema_rules(context, file, schema)) return std::move(*failed);

  rewrite_external_types(schema);
  return schema;
}

void log_schema(const Schema& schema) {
  // The line is tens of megabytes on a large package: it goes to the log a block at a time. Its
  // strings are decoded as the log decodes a line, and it holds no NUL byte: JSON escapes them.
  JsonBlock<JsonForm::kLogText> block({[](void*, std::string_view part) { log_line_part(part); }, nullptr});
  block.put("Schema JSON:\n");
  write_schema(block, schema);
  block.flush();
  end_log_line();
}

Result<Schema> walk_package(WalkContext& context, const syntax::ParsedFile& file) {
  Result<Schema> schema = build_package_schema(context, file);
  if (schema) {
    log_schema(*schema);
    context.schema_text = write_schema(*schema);
  }
  return schema;
}
