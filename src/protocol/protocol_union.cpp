/*
 * Validates a union's variant records against their roles. Follow-up values are split into variant
 * names, each name is looked up among the same union's variants by exact NativeName (the first of
 * that name), and the target must carry the required role record. A cacheable variant must carry a
 * request role itself.
 */
#include "protocol/protocol_union.h"

#include <string>

#include "base/unicode.h"
#include "model/record_names.h"

namespace {

const TypeEntry* find_variant(const std::vector<TypeEntry>& variants, std::string_view name) {
  for (const TypeEntry& variant : variants)
    if (variant.NativeName == name) return &variant;
  return nullptr;
}

// `follow_up` is the record that names the targets ("NextResponse"), `role` the record each target
// must have ("Response"). The first target that fails gives the message; later ones are not read.
Status check_follow_ups(std::string_view union_name, const std::vector<TypeEntry>& variants, const TypeEntry& variant,
                        std::string_view follow_up, std::string_view role) {
  const Attribute* targets = find_attribute(variant.Attributes, follow_up);
  if (targets == nullptr) return std::nullopt;
  for (std::string_view name : split_follow_up_names(targets->Value)) {
    const TypeEntry* target = find_variant(variants, name);
    // A missing target and a target without the role differ only in how the message ends.
    if (target != nullptr && has_attribute(target->Attributes, role)) continue;
    const std::string where = std::string(follow_up) + " target " + std::string(name) + " in variant " +
                              variant.NativeName + " of union " + std::string(union_name);
    if (target == nullptr) return make_error(where + " does not exist");
    return make_error(where + " is not a " + std::string(role));
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string_view> split_follow_up_names(std::string_view value) {
  std::vector<std::string_view> names;
  while (true) {
    const std::size_t comma = value.find(',');
    // Example: " A, ,B," gives "A" and "B"; the blank middle piece and the empty piece after the
    // last comma are dropped.
    std::string_view name = text::trim(value.substr(0, comma));
    if (!name.empty()) names.push_back(name);
    // The returned views point into `value`'s storage, which must outlive them.
    if (comma == std::string_view::npos) return names;
    value.remove_prefix(comma + 1);
  }
}

Status check_union_variants(std::string_view union_name, const std::vector<TypeEntry>& variants) {
  for (const TypeEntry& variant : variants) {
    const AttributeList& records = variant.Attributes;
    if (has_attribute(records, record::Cacheable) && !has_attribute(records, record::Request) &&
        !has_attribute(records, record::SubscriptionRequest))
      return make_error("Variant " + variant.NativeName + " in union " + std::string(union_name) +
                        " is marked Cacheable but is not a Request or SubscriptionRequest");
    // NextResponse targets are checked before NextRequest ones, so a variant that fails both
    // reports its response target.
    if (Status failed = check_follow_ups(union_name, variants, variant, record::NextResponse, record::Response))
      return failed;
    if (Status failed = check_follow_ups(union_name, variants, variant, record::NextRequest, record::Request))
      return failed;
  }
  return std::nullopt;
}
