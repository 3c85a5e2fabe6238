#pragma once
// "ProtocolConformance" stands only on a protocol union that an endpoint server uses.

#include <set>
#include <string>
#include <utility>

#include "base/generation_error.h"
#include "model/schema.h"

// (NativeName, ForeignSchema) of the top-level types that endpoint servers name as their protocol.
using EndpointProtocols = std::set<std::pair<std::string, std::string>>;

EndpointProtocols collect_endpoint_protocols(const Schema& schema);
Status check_protocol_conformance(const Schema& schema, const EndpointProtocols& protocols);
