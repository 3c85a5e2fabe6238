// Where "ProtocolConformance" may stand: on a protocol union that an endpoint server uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/protocol_conformance.h"
#include "../entries.h"

namespace {

using entries::node;

// Builds an Endpoint node whose ProtocolSchema names the protocol. The EndpointServer record is
// added only for a server, so a client endpoint names its protocol without serving it.
TypeEntry endpoint(std::string name, std::string schema, bool server) {
  AttributeList attributes = {{"ProtocolSchema", std::move(schema)}};
  if (server) attributes.push_back({"EndpointServer", "true"});
  return node(std::move(name), "Endpoint", std::move(attributes));
}

// Builds an exported function whose endpoints are passed as parameters, so that collection also
// sees functions' parameter lists.
ExportedFunction function(std::string name, std::vector<TypeEntry> parameters, AttributeList attributes = {}) {
  ExportedFunction f;
  f.NativeName = std::move(name);
  f.Parameters = std::move(parameters);
  f.Attributes = std::move(attributes);
  return f;
}

const Attribute kProtocol{"KestrionProtocol", "true"};
const Attribute kConformance{"ProtocolConformance", "fan-v1"};

EndpointProtocols collect(const Schema& schema) { return collect_endpoint_protocols(schema); }

TEST(EndpointProtocols, ServersNameTheirProtocolByLastSegment) {
  Schema schema;
  schema.Types = {node("Fan", "Table", {},
                       {endpoint("control", "crate::proto::Commands", true), endpoint("client", "Events", false),
                        endpoint("missing", "Nowhere", true)}),
                  node("Commands", "Union"), node("Events", "Union"), node("Status", "Union")};
  schema.Functions = {function("run", {endpoint("server", "Status", true)}),
                      // a parameter's value keeps the rendering's spaces: the lookup drops them
                      function("serve", {endpoint("lamp", "crate :: proto :: Events", true)})};
  // Only server endpoints whose protocol resolves to a top-level type are kept, each by the last
  // path segment. The client endpoint and the server naming Nowhere are dropped. Endpoints under
  // types come before function parameters, which is why Status precedes Events.
  EXPECT_EQ(collect(schema), (EndpointProtocols{{"Commands", ""}, {"Status", ""}, {"Events", ""}}));

  // Without "ProtocolSchema" there is nothing to collect; a value without "::" is the name itself.
  Schema bare;
  // The server endpoint has no ProtocolSchema, and the unnamed union is never picked up.
  bare.Types = {node("Fan", "Table", {}, {node("control", "Endpoint", {{"EndpointServer", "true"}})}),
                node("", "Union")};
  EXPECT_EQ(collect(bare), EndpointProtocols{});
}

// Two types share the name Commands, and the pair records which one the endpoint's ForeignSchema
// selects.
TEST(EndpointProtocols, ForeignSchemaPicksAmongTypesOfOneName) {
  Schema schema;
  TypeEntry first = node("Commands", "Union");
  first.ForeignSchema = "a";
  TypeEntry second = node("Commands", "Union");
  second.ForeignSchema = "b";
  TypeEntry server = endpoint("control", "Commands", true);
  server.ForeignSchema = "b";
  TypeEntry other = endpoint("other", "Commands", true);
  other.ForeignSchema = "c";
  schema.Types = {first, second, node("Fan", "Table", {}, {server})};
  // The server's ForeignSchema "b" matches the second type.
  EXPECT_EQ(collect(schema), (EndpointProtocols{{"Commands", "b"}}));
  schema.Types.back().Children = {other};
  // With "c", which matches neither type, the first type of the name is used, so the pair carries
  // "a".
  EXPECT_EQ(collect(schema), (EndpointProtocols{{"Commands", "a"}}));
}

// Collects the served protocols and checks every conformance record against them; an empty string
// means the schema passed.
std::string check(const Schema& schema) {
  Status failed = check_protocol_conformance(schema, collect_endpoint_protocols(schema));
  return failed ? failed->message : "";
}

TEST(ProtocolConformance, OnlyOnServedProtocolUnions) {
  const std::string not_union = "#[kestrion_protocol_conformance] on 'X' can only be applied to a protocol Union type";
  const std::string not_protocol =
      "#[kestrion_protocol_conformance] on 'X' must be applied to an Endpoint protocol Union type";
  const std::string not_served =
      "#[kestrion_protocol_conformance] on 'X' must be applied to a protocol Union type for an Endpoint server";
  struct Case {
    TypeEntry x;  // the type X; the schema also holds Fan, whose endpoint names X
    bool server;
    std::string error;
  };
  // A record passes only on a Union that carries KestrionProtocol and is served. Each rule that
  // fails gives its own message; a protocol union without the record is never checked.
  const std::vector<Case> cases = {
      {node("X", "Union", {kConformance, kProtocol}), true, ""},
      {node("X", "Union", {kConformance, kProtocol}), false, not_served},
      {node("X", "Union", {kConformance}), true, not_protocol},
      {node("X", "Table", {kConformance, kProtocol}), true, not_union},
      {node("X", "Enumeration", {kConformance}), true, not_union},
      {node("X", "Union", {kProtocol}), false, ""},
      // A field or variant that refers to a protocol union names it in its Type.
      {node("T", "Table", {}, {node("X", "Union", {kConformance, kProtocol}), node("x2", "Number")}), true, not_served},
      {node("T", "Table", {}, {node("X", "Commands", {kConformance, kProtocol})}), true, not_union},
  };
  for (const Case& c : cases) {
    Schema schema;
    // Fan's endpoint always names X, so c.server alone decides whether X is served. X counts as
    // served only when it is a top-level type.
    schema.Types = {node("Fan", "Table", {}, {endpoint("control", "X", c.server)}), c.x};
    EXPECT_EQ(check(schema), c.error) << c.x.NativeName << ":" << c.x.Type;
  }
}

TEST(ProtocolConformance, ServedPairIncludesTheForeignSchema) {
  Schema schema;
  TypeEntry x = node("X", "Union", {kConformance, kProtocol});
  x.ForeignSchema = "other";
  schema.Types = {node("Fan", "Table", {}, {endpoint("control", "X", true)}), x};
  EXPECT_EQ(check(schema), "");
  // The served pair includes the foreign schema, so a pair with an empty schema does not match X
  // and the check fails.
  EXPECT_EQ(check_protocol_conformance(schema, EndpointProtocols{{"X", ""}})->message,
            "#[kestrion_protocol_conformance] on 'X' must be applied to a protocol Union type for an Endpoint server");
}

TEST(ProtocolConformance, TypesThenEachFunctionsParametersThenTheFunction) {
  const std::string on_function =
      "#[kestrion_protocol_conformance] on 'f' can only be applied to a protocol Union type";
  const std::string on_parameter =
      "#[kestrion_protocol_conformance] on 'p' can only be applied to a protocol Union type";
  const std::string on_type = "#[kestrion_protocol_conformance] on 'T' can only be applied to a protocol Union type";
  const TypeEntry bad_parameter = node("p", "Number", {kConformance});

  Schema schema;
  schema.Functions = {function("f", {node("ok", "Number")}, {kConformance})};
  // Only the first failure is reported, and each assignment below moves which entry is checked
  // first.
  EXPECT_EQ(check(schema), on_function);
  schema.Functions = {function("f", {bad_parameter}, {kConformance})};
  EXPECT_EQ(check(schema), on_parameter);
  // The function is checked after its own parameters, before the next function's.
  schema.Functions = {function("f", {}, {kConformance}), function("g", {bad_parameter})};
  EXPECT_EQ(check(schema), on_function);
  // Types are checked before any function, so the type's error replaces the function's.
  schema.Types = {node("T", "Table", {kConformance})};
  EXPECT_EQ(check(schema), on_type);
  // An entry is checked before its children.
  schema.Types = {node("T", "Table", {kConformance}, {node("c", "Number", {kConformance})})};
  EXPECT_EQ(check(schema), on_type);
}

}  // namespace
