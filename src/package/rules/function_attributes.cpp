/*
 * Rejects DateOnly and FormattedText records placed directly on exported functions, naming the
 * first offending function in declaration order.
 */
#include "package/rules/function_attributes.h"

#include <string>
#include <string_view>

#include "model/record_names.h"

namespace {

// Only each function's own attributes are inspected, not those of its parameters.
Status refuse_on_functions(const Schema& schema, std::string_view name) {
  for (const ExportedFunction& function : schema.Functions)
    if (has_attribute(function.Attributes, name))
      return make_error(std::string(name) + " cannot be applied to function '" + function.NativeName + "'");
  return std::nullopt;
}

}  // namespace

Status check_function_date_only(const Schema& schema) { return refuse_on_functions(schema, record::DateOnly); }
Status check_function_formatted_text(const Schema& schema) { return refuse_on_functions(schema, record::FormattedText); }
