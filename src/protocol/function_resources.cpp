#include "protocol/function_resources.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/permissions_constant.h"
#include "protocol/string_resources.h"
#include "base/unicode.h"
#include "model/record_names.h"

namespace {

std::string join_names(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += ',';
    joined += names[i];
  }
  return joined;
}

// The reason is the permission's text among the string resources.
bool has_reason(const OrderedStrings& strings, std::string_view permission) {
  const std::string* reason = strings.find(permission);
  return reason != nullptr && !text::trim(*reason).empty();
}

}  // namespace

Status apply_function_resources(const syntax::ParsedFile& root, ExportedFunction& function) {
  int permission_records = 0;
  for (const Attribute& record : function.Attributes)
    if (record.Name == record::Permissions) ++permission_records;
  if (permission_records > 1) return make_error("kestrion_permissions may only be applied once to a function");

  std::optional<Attribute> resources = remove_attribute(function.Attributes, record::StringResources);
  std::optional<Attribute> permissions = remove_attribute(function.Attributes, record::Permissions);

  // A constant that cannot be found or read leaves the function without resources: its
  // permissions then fail for want of a reason.
  OrderedStrings strings;
  if (resources) {
    function.StringResourcesConst = resources->Value;
    if (!resources->Value.empty()) strings = collect_function_string_resources(root, resources->Value);
    if (!strings.empty()) add_attribute(function.Attributes, record::StringResources, sorted_resource_keys(strings));
  }

  if (permissions) {
    function.Permissions = permissions->Value;
    Result<std::vector<std::string>> names = resolve_permissions_constant(root, permissions->Value);
    if (!names) return std::move(names).error();
    for (const std::string& permission : *names)
      if (!has_reason(strings, permission))
        return make_error("Permission '" + permission + "' required by function '" + function.NativeName +
                          "' must have a non-empty reason in the function StringResources");
    add_attribute(function.Attributes, record::Permissions, join_names(*names));
  }

  // The document lists the same resources: it would read the same constant of the same file.
  function.Strings = std::move(strings);
  return std::nullopt;
}
