// Not checked yet: no protocols are collected and the check passes.
#include "protocol/protocol_conformance.h"

EndpointProtocols collect_endpoint_protocols(const Schema&) { return {}; }
Status check_protocol_conformance(const Schema&, const EndpointProtocols&) { return std::nullopt; }
