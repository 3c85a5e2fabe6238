#include "types/decorate_entry.h"

#include <string>
#include <utility>

#include "attributes/doc_text.h"
#include "attributes/read_attributes.h"
#include "attributes/size_rule.h"
#include "protocol/permissions_constant.h"
#include "protocol/resource_attachment.h"
#include "types/explore_items.h"
#include "model/record_names.h"

namespace {

void apply_doc_text(TypeEntry& entry, DocText doc) {
  entry.DisplayName = std::move(doc.DisplayName);
  entry.Description = std::move(doc.Description);
  entry.DocumentProperties = std::move(doc.DocumentProperties);
}

// An endpoint server names the constant of the permissions it needs; the record then holds the
// permission names themselves.
Status resolve_endpoint_permissions(const syntax::ParsedFile& source, const TypeEntry& entry, AttributeList& records) {
  Attribute* permissions = nullptr;
  for (Attribute& record : records) {
    if (record.Name != record::Permissions) continue;
    if (permissions != nullptr) return make_error("kestrion_permissions may only be applied once to an Endpoint server");
    permissions = &record;
  }
  if (permissions == nullptr) return std::nullopt;
  if (!entry.BuiltinType || entry.Type != "Endpoint" || !has_attribute(records, record::EndpointServer))
    return permissions_placement_error();
  Result<std::vector<std::string>> names = resolve_permissions_constant(source, permissions->Value);
  if (!names) return std::move(names).error();
  std::string joined;
  for (std::size_t i = 0; i < names->size(); ++i) {
    if (i > 0) joined += ',';
    joined += (*names)[i];
  }
  permissions->Value = std::move(joined);
  return std::nullopt;
}

// Data schemas belong to functions; device types to the matching device kinds. Every other record
// is set on the entry, replacing the value of an earlier one of its name.
Status set_records(TypeEntry& entry, const AttributeList& records) {
  for (const Attribute& record : records) {
    if (record.Name == record::FunctionDataSchema) return function_data_schema_error();
    if (record.Name == record::DeviceType && entry.Type != "Device")
      return make_error("Attribute kestrion_device_type can only be applied to a KestrionDevice field, but found type " +
                        entry.Type);
    if (record.Name == record::VirtualDevice && entry.Type != record::VirtualDevice)
      return make_error(
          "Attribute kestrion_virtual_device_type can only be applied to a KestrionVirtualDevice field, but found type " +
          entry.Type);
    set_attribute(entry.Attributes, record.Name, record.Value);
  }
  return std::nullopt;
}

struct Bounds {
  std::string_view type;
  std::string_view min;
  std::string_view max;
};

constexpr Bounds kBounds[] = {
    {"u8", "0", "255"},
    {"i8", "-128", "127"},
    {"u16", "0", "65535"},
    {"i16", "-32768", "32767"},
    {"u32", "0", "4294967295"},
    {"i32", "-2147483648", "2147483647"},
    {"u64", "0", ""},
    {"u128", "0", ""},
    {"usize", "0", ""},
};

}  // namespace

void apply_number_defaults(TypeEntry& entry) {
  const std::string_view number_type = entry.NativeType.empty() ? entry.Type : entry.NativeType;
  const char first = number_type.empty() ? '\0' : number_type.front();
  if (first != 'u' && first != 'i' && first != 'f') return;
  const Bounds* bounds = nullptr;
  for (const Bounds& row : kBounds)
    if (row.type == number_type) bounds = &row;
  // The records to add are counted first so that the list grows once, to its final size: a large
  // schema holds tens of thousands of numbers.
  const bool add_type = !has_attribute(entry.Attributes, record::NumberType);
  const bool add_min = bounds != nullptr && !bounds->min.empty() && !has_attribute(entry.Attributes, record::NumberMin);
  const bool add_max = bounds != nullptr && !bounds->max.empty() && !has_attribute(entry.Attributes, record::NumberMax);
  const bool add_step = (first == 'u' || first == 'i') && !has_attribute(entry.Attributes, record::NumberStep);
  entry.Attributes.reserve(entry.Attributes.size() + add_type + add_min + add_max + add_step);
  if (add_type) add_attribute(entry.Attributes, record::NumberType, std::string(number_type));
  if (add_min) add_attribute(entry.Attributes, record::NumberMin, std::string(bounds->min));
  if (add_max) add_attribute(entry.Attributes, record::NumberMax, std::string(bounds->max));
  if (add_step) add_attribute(entry.Attributes, record::NumberStep, "1");
}

Status decorate_entry(WalkContext& context, const syntax::ParsedFile& source, TypeEntry& entry,
                      const SourceAttributes& attributes) {
  entry.ForeignSchema.clear();
  if (attributes.empty()) {
    // No texts and no records: what is left is the number defaults.
    entry.DisplayName.clear();
    entry.Description.clear();
    entry.DocumentProperties.clear();
    if (entry.Type == "Number") apply_number_defaults(entry);
    return std::nullopt;
  }
  DocTexts docs = read_doc_texts(attributes);
  apply_doc_text(entry, std::move(docs.item));
  if (entry.Type == "List" && docs.element && !entry.Children.empty())
    apply_doc_text(entry.Children.front(), std::move(*docs.element));

  Result<AttributeList> records = read_attributes(attributes);
  if (!records) return std::move(records).error();
  if (Status failed = resolve_endpoint_permissions(source, entry, *records)) return failed;
  if (Status failed = check_size_records(*records, entry.Type)) return failed;
  if (Status failed = set_records(entry, *records)) return failed;
  if (entry.Type == "Number") apply_number_defaults(entry);
  // The records are read once: reading them again for the protocol step would give the same list.
  return mark_protocol_unions(context, source, *records);
}

Status decorate_list(WalkContext& context, const syntax::ParsedFile& source, TypeEntry& entry,
                     const SourceAttributes& attributes) {
  if (attributes.empty()) return std::nullopt;  // a new entry, which has no texts or records yet
  apply_doc_text(entry, read_description(attributes));
  Result<AttributeList> records = read_attributes(attributes);
  if (!records) return std::move(records).error();
  if (Status failed = check_size_records(*records, entry.Type)) return failed;
  if (Status failed = set_records(entry, *records)) return failed;
  return mark_protocol_unions(context, source, *records);
}
