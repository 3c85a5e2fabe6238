// A type alias is stored as whatever its target resolves to, named after the alias:
//   pub type Percent = u8;                          -> Number "Percent" with the u8 bounds
//   #[kestrion_enum("a", "b")] pub type Mode = u8;  -> Enumeration "Mode": a (Fixed 0), b (Fixed 1)
#include <string>
#include <utility>

#include "attributes/doc_text.h"
#include "attributes/read_attributes.h"
#include "attributes/value_helpers.h"
#include "base/log.h"
#include "protocol/string_resources.h"
#include "types/explore_items.h"
#include "types/resolve_type.h"
#include "model/record_names.h"

namespace {

// Marks an alias as being resolved for the lifetime of the guard, restoring an outer mark after.
class AliasGuard {
 public:
  // The map holds, for each (file, alias name) pair, the registry size at the moment resolution of
  // that alias began. Reaching the same alias again with the registry still that size counts as a
  // cycle. For example, with `type A = B; type B = A;` A records n, B records n, and A is then
  // reached again while the size is still n. If anything was registered in between, the nested
  // visit is not a cycle.
  AliasGuard(WalkContext& context, const syntax::File* file, std::string_view ident) : context_(context), key_(file, ident) {
    auto it = context_.aliases_in_progress.find(key_);
    if (it != context_.aliases_in_progress.end()) {
      outer_ = it->second;
      cycle_ = it->second == context_.registry.entries.size();
    }
    // The current size is recorded even when a cycle was found; the destructor puts back the outer
    // value.
    context_.aliases_in_progress[key_] = context_.registry.entries.size();
  }
  // The outer value is restored so an enclosing resolution of the same alias keeps the mark it
  // set. When there was none, the key is removed.
  ~AliasGuard() {
    if (outer_) {
      context_.aliases_in_progress[key_] = *outer_;
    } else {
      context_.aliases_in_progress.erase(key_);
    }
  }
  // A copy would restore or erase the same mark a second time.
  AliasGuard(const AliasGuard&) = delete;
  AliasGuard& operator=(const AliasGuard&) = delete;
  bool cycle() const { return cycle_; }

 private:
  WalkContext& context_;
  // The view refers to the item's identifier text, which the guard does not own.
  std::pair<const syntax::File*, std::string_view> key_;
  std::optional<std::size_t> outer_;
  bool cycle_ = false;
};

Result<TypeEntry> alias_definition(WalkContext& context, const ItemRequest& request, const SourceAttributes& attrs,
                                   const AttributeList& records) {
  const syntax::Item& item = request.item;
  // An alias with enum values becomes its own Enumeration, and its target type is never resolved.
  // Its variants are added by explore_alias from the value list.
  if (has_attribute(records, record::EnumValues)) {
    TypeEntry enumeration = make_builtin_entry(kNumberedLater, "Enumeration");
    enumeration.NativeName = item.ident;
    return enumeration;
  }
  AliasGuard guard(context, &request.source.file, item.ident);
  if (guard.cycle()) return make_error("Type alias " + std::string(item.ident) + " refers to itself");
  // The alias name is passed as the name, so the resolved entry is named after the alias rather
  // than its target.
  return resolve_type(context, request.source, *item.type, item.ident, attrs);
}

}  // namespace

Result<TypeEntry> explore_alias(WalkContext& context, const ItemRequest& request) {
  const syntax::Item& item = request.item;
  const std::string ident(item.ident);
  log_line("Found type alias: " + ident);
  if (Status failed = check_public(item, "Type alias")) return std::move(*failed);

  SourceAttributes attrs = collect_source_attributes(request.source.buffer, item.attrs);
  // The records are read once and reused by alias_definition, by the loop below and by the
  // protocol-union step.
  Result<AttributeList> records = read_attributes(attrs);
  if (!records) return std::move(records).error();
  Result<TypeEntry> resolved = alias_definition(context, request, attrs, *records);
  if (!resolved) return std::move(resolved).error();
  TypeEntry definition = std::move(resolved).value();

  definition.ForeignSchema.clear();
  DocTexts docs = read_doc_texts(attrs);
  definition.DisplayName = std::move(docs.item.DisplayName);
  definition.Description = std::move(docs.item.Description);
  definition.DocumentProperties = std::move(docs.item.DocumentProperties);
  // Only when the alias resolves to a List do the element texts go on its first child; otherwise
  // they are dropped.
  if (definition.Type == "List" && docs.element && !definition.Children.empty()) {
    TypeEntry& element = definition.Children.front();
    element.DisplayName = std::move(docs.element->DisplayName);
    element.Description = std::move(docs.element->Description);
    element.DocumentProperties = std::move(docs.element->DocumentProperties);
  }

  // A record replaces an earlier record of the same name. Unlike decorate_entry, no device-type or
  // size check is made here.
  for (const Attribute& record : *records) {
    if (record.Name == record::FunctionDataSchema) return function_data_schema_error();
    set_attribute(definition.Attributes, record.Name, record.Value);
  }
  if (has_attribute(*records, record::EnumValues)) {
    // The records were just set, so the definition holds the last listed value set.
    std::int32_t position = 0;
    // Positions count from 0 in list order, so each value's Fixed number is its index in the list.
    for (std::string& value : parse_enum_values(find_attribute(definition.Attributes, record::EnumValues)->Value)) {
      TypeEntry number = make_builtin_entry(kNumberedLater, "Number");
      number.NativeName = std::move(value);
      add_attribute(number.Attributes, record::Fixed, std::to_string(position++));
      definition.Children.push_back(std::move(number));
    }
  }
  if (Status failed = load_type_string_resources(request.source, definition)) return std::move(*failed);

  // The definition is stored before protocol unions are marked, so a failure there leaves it
  // registered.
  store_definition(context, request.key, request.path, std::move(definition));
  if (Status failed = mark_protocol_unions(context, request.source, *records)) return std::move(*failed);

  // The caller gets only a reference: the request's name with the alias ident as its Type. The
  // full definition lives in the registry.
  TypeEntry reference;
  reference.NativeName = request.name;
  reference.Type = ident;
  return reference;
}
