/*
 * Checks a function's data-schema record against the type registry. The named path is explored,
 * then looked up first as written and then under its resolved name, and must be a Union. The
 * record is then rewritten to the resolved name, and registry entries with that native name are
 * marked as Kestrion data.
 */
#include "package/function_data_schema.h"

#include <string>
#include <utility>

#include "base/unicode.h"
#include "types/explore_type.h"
#include "model/record_names.h"

Status resolve_function_data_schema(WalkContext& context, const syntax::ParsedFile& root, ExportedFunction& function) {
  Attribute* data_schema = find_attribute(function.Attributes, record::FunctionDataSchema);
  if (data_schema == nullptr) return std::nullopt;
  // The record keeps the attribute's spacing (`a :: B`); the type is looked up as a path text.
  const std::string path = text::remove_white_space(data_schema->Value);
  Result<TypeEntry> explored = explore_type(context, root, path, path, true);
  if (!explored) return std::move(explored).error();
  const InternedText resolved = explored->Type;

  // Both keys are tried because the explored type's name can differ from the path text the record
  // gave.
  const TypeEntry* stored = context.registry.find(path);
  if (stored == nullptr) stored = context.registry.find(std::string(resolved));
  if (stored == nullptr)
    return make_error("Union type " + data_schema->Value + " referenced by function " + function.NativeName +
                      " does not exist");
  if (stored->Type != "Union")
    return make_error("Data schema type " + data_schema->Value + " referenced by function " + function.NativeName +
                      " must be a Union type");

  data_schema->Value = resolved.view();
  for (auto& [key, entry] : context.registry.entries)
    if (entry.NativeName == resolved) set_attribute(entry.Attributes, record::KestrionData, "true");
  return std::nullopt;
}
