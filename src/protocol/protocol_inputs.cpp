// Not traversed yet: passes without visiting.
#include "protocol/protocol_inputs.h"

Status visit_protocol_inputs(const Schema&, const TypeEntry&, const std::function<Status(const TypeEntry&)>&) {
  return std::nullopt;
}
