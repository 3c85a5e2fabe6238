// Where "Permissions" and "StringResources" records may stand in the finished schema.
#include <gtest/gtest.h>

#include <string>

#include "../entries.h"
#include "protocol/resource_attachment.h"

namespace {

using entries::node;
using entries::ref;

// Runs the attachment rule over the schema and turns its Status into a string: the failure's
// message, or an empty string when the rule passes, so each expectation is a single string
// comparison.
std::string check(const Schema& schema) {
  Status failed = check_resource_attachment(schema);
  return failed ? failed->message : "";
}

// Every misplaced permission record fails with this same message, wherever it stands.
const std::string kPermissions = "kestrion_permissions can only be applied to a function or Endpoint server";

TEST(ResourceAttachment, PermissionsStandOnEndpointServersOnly) {
  // A server is an Endpoint node that also carries EndpointServer set to "true"; the same entry
  // serves both as a type's child and as a function parameter.
  const TypeEntry server = node("server", "Endpoint", {{"EndpointServer", "true"}, {"Permissions", "read"}});
  Schema schema;
  schema.Types.push_back(node("Device", "Table", {}, {server}));
  // Only the name and the parameter list matter here; every other ExportedFunction field is left
  // empty.
  schema.Functions.push_back(ExportedFunction{"f", {server}, {}, "", "", "", "", {}, {}});
  EXPECT_EQ(check(schema), "");

  const AttributeList no_server = {{"Permissions", "read"}};
  Schema client;
  // Without EndpointServer, an Endpoint child is refused even though its type is Endpoint.
  client.Types.push_back(node("Device", "Table", {}, {node("client", "Endpoint", no_server)}));
  EXPECT_EQ(check(client), kPermissions);

  // A reference named Endpoint is not the builtin endpoint type; a top-level type is no server.
  const AttributeList reference_server = {{"EndpointServer", "true"}, {"Permissions", "read"}};
  Schema reference;
  // Built with ref rather than node, so even with EndpointServer the rule does not treat it as the
  // builtin endpoint type.
  reference.Functions.push_back(ExportedFunction{"f", {ref("p", "Endpoint", reference_server)}, {}, "", "",
                                                 "", "", {}, {}});
  EXPECT_EQ(check(reference), kPermissions);
  Schema top;
  top.Types.push_back(node("Device", "Table", {{"Permissions", "PERMS"}}));
  EXPECT_EQ(check(top), kPermissions);

  // Deep in a list element.
  Schema deep;
  // The refusal reaches an unnamed Number nested as a list's element, two levels below the
  // top-level type.
  deep.Types.push_back(node("T", "Table", {},
                            {node("list", "List", {}, {node("", "Number", {{"Permissions", "P"}})})}));
  EXPECT_EQ(check(deep), kPermissions);
}

TEST(ResourceAttachment, StringResourcesStandOnNamedTopLevelTypesOnly) {
  Schema schema;
  schema.Types.push_back(node("Fan", "Table", {{"StringResources", "a,b"}}));
  EXPECT_EQ(check(schema), "");

  Schema field;
  // On a field, the message quotes the field's own name, 'speed', not its parent 'Fan'.
  field.Types.push_back(node("Fan", "Table", {}, {node("speed", "Number", {{"StringResources", "S"}})}));
  EXPECT_EQ(check(field), "StringResources on type 'speed' requires a reusable named schema type");

  Schema unnamed;
  // An empty NativeName is refused too; the message then shows empty quotes.
  unnamed.Types.push_back(node("", "Table", {{"StringResources", "a"}}));
  EXPECT_EQ(check(unnamed), "StringResources on type '' requires a reusable named schema type");

  // A parameter is never top-level.
  Schema parameter;
  // A parameter is refused even when it refers to a named type such as Fan.
  parameter.Functions.push_back(
      ExportedFunction{"f", {ref("fan", "Fan", {{"StringResources", "S"}})}, {}, "", "", "", "", {}, {}});
  EXPECT_EQ(check(parameter), "StringResources on type 'fan' requires a reusable named schema type");
}

TEST(ResourceAttachment, PreOrderTypesBeforeFunctionsPermissionsBeforeStrings) {
  Schema schema;
  // The function parameter's permission would fail too, but types are walked first, so its message
  // is never the one returned.
  schema.Functions.push_back(
      ExportedFunction{"f", {node("p", "Number", {{"Permissions", "P"}})}, {}, "", "", "", "", {}, {}});
  schema.Types.push_back(node("T", "Table", {},
                              {node("a", "Number", {{"StringResources", "S"}, {"Permissions", "P"}}),
                               node("b", "Number", {{"Permissions", "P"}})}));
  // The first failure is a's permission: within one node permissions are checked before strings,
  // and a comes before b.
  EXPECT_EQ(check(schema), kPermissions);
  // Drops a's Permissions, so a's StringResources is now its first failure, and it still comes
  // before b's permission.
  schema.Types[0].Children[0].Attributes.pop_back();
  EXPECT_EQ(check(schema), "StringResources on type 'a' requires a reusable named schema type");
  schema.Types[0].Attributes.push_back({"StringResources", "x"});
  // With T now unnamed and carrying StringResources, T fails before its children because the walk
  // visits a parent before what it holds.
  schema.Types[0].NativeName = "";
  EXPECT_EQ(check(schema), "StringResources on type '' requires a reusable named schema type");
}

}  // namespace
