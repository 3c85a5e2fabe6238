#pragma once
// `#[kestrion_protocol_conformance(...)]` ("ProtocolConformance") declares that a protocol union
// conforms to a protocol. It may stand only on the definition of a protocol union that an endpoint
// server uses as its protocol:
//
//   #[kestrion_endpoint_schema(Commands)] #[kestrion_endpoint_server] pub control: KestrionEndpoint,
//   #[kestrion_protocol_conformance("fan-v1")] pub enum Commands { ... }

#include <set>
#include <string>
#include <utility>

#include "base/generation_error.h"
#include "model/schema.h"

// (NativeName, ForeignSchema) of the top-level types that endpoint servers name as their protocol.
using EndpointProtocols = std::set<std::pair<std::string, std::string>>;

// Every entry of the type trees, then of each function's parameter trees, that has both
// "ProtocolSchema" and "EndpointServer" names a protocol by its last path segment: the first
// top-level type of that name with the entry's ForeignSchema, else the first of that name. A name
// that finds no type adds nothing.
EndpointProtocols collect_endpoint_protocols(const Schema& schema);

// Every entry with "ProtocolConformance", in pre-order over the types and then each function's
// parameters, is a "Union" with "KestrionProtocol" whose (NativeName, ForeignSchema) is in
// `protocols`; an exported function carries no "ProtocolConformance".
Status check_protocol_conformance(const Schema& schema, const EndpointProtocols& protocols);
