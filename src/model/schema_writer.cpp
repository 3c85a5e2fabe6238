/*
 * Writes the schema as pretty JSON through PrettyJson. write_schema_to opens the top object and
 * fills Types, Functions and the package attributes. It calls write_entry recursively for every
 * type tree and write_attributes for each attribute list. One template serves all three forms: the
 * string overload collects the text through write_json_text, and the block overload leaves
 * flushing to its caller.
 */
#include "model/schema_writer.h"

#include "model/pretty_json.h"

namespace {

template <class Json>
void write_attributes(Json& json, const AttributeList& attributes) {
  // The member is always written, as [] when the list is empty, so every entry and function has
  // it.
  json.key("Attributes");
  json.begin_array();
  for (const Attribute& a : attributes) {
    json.begin_object();
    json.member("Name", a.Name);
    json.member("Value", a.Value);
    json.end_object();
  }
  json.end_array();
}

// Document-only members (display name, description, strings, properties) never reach the schema.
template <class Json>
void write_entry(Json& json, const TypeEntry& entry) {
  json.begin_object();
  // An int32_t alone would match the int64_t and bool overloads of member equally and fail to
  // compile; the braces pick the int64_t one.
  json.member("ID", std::int64_t{entry.ID});
  json.member("NativeName", entry.NativeName);
  json.member("Type", entry.Type);
  json.member("BuiltinType", entry.BuiltinType);
  json.key("Children");
  json.begin_array();
  // Children nest by recursion, and each open container adds two spaces to the indent.
  for (const TypeEntry& child : entry.Children) write_entry(json, child);
  json.end_array();
  write_attributes(json, entry.Attributes);
  json.member("NativeType", entry.NativeType);
  if (!entry.ForeignSchema.empty()) json.member("ForeignSchema", entry.ForeignSchema.get());
  json.end_object();
}

template <class Json>
void write_schema_to(Json& json, const Schema& schema) {
  json.begin_object();
  json.key("Types");
  json.begin_array();
  for (const TypeEntry& type : schema.Types) write_entry(json, type);
  json.end_array();
  json.key("Functions");
  json.begin_array();
  for (const ExportedFunction& function : schema.Functions) {
    json.begin_object();
    json.member("NativeName", function.NativeName);
    json.key("Parameters");
    json.begin_array();
    for (const TypeEntry& parameter : function.Parameters) write_entry(json, parameter);
    json.end_array();
    write_attributes(json, function.Attributes);
    json.end_object();
  }
  json.end_array();
  write_attributes(json, schema.Attributes);
  json.end_object();
}

}  // namespace

std::string write_schema(const Schema& schema) {
  // The generic lambda receives PrettyJson in the text form, and write_json_text flushes the block
  // before returning the text.
  return write_json_text([&](auto& json) { write_schema_to(json, schema); });
}

template <JsonForm kForm>
void write_schema(JsonBlock<kForm>& block, const Schema& schema) {
  // A fresh writer has no open containers, so the schema starts as a top-level value with no
  // leading line start, after any bytes already in the block.
  PrettyJson<kForm> json(block);
  write_schema_to(json, schema);
}

// These match the extern declarations, so the three forms are compiled only here.
template void write_schema(JsonBlock<JsonForm::kText>&, const Schema&);
template void write_schema(JsonBlock<JsonForm::kLogText>&, const Schema&);
template void write_schema(JsonBlock<JsonForm::kInString>&, const Schema&);
