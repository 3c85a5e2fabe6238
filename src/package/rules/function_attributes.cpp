// Not checked yet: both pass.
#include "package/rules/function_attributes.h"

Status check_function_date_only(const Schema&) { return std::nullopt; }
Status check_function_formatted_text(const Schema&) { return std::nullopt; }
