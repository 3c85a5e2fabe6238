// Not checked yet: both pass.
#include "attributes/rules/formatted_text.h"

Status check_formatted_text_host(const std::vector<TypeEntry>&, const std::vector<TypeEntry>&) { return std::nullopt; }
Status check_formatted_text_unreachable(const std::vector<TypeEntry>&, const TypeEntry&) { return std::nullopt; }
