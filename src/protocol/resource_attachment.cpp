// Not checked yet: passes.
#include "protocol/resource_attachment.h"

Status check_resource_attachment(const Schema&) { return std::nullopt; }
