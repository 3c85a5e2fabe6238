// The passes that rewrite type names in the finished schema.
#include "package/type_name_passes.h"

#include <gtest/gtest.h>

#include "../walk_fixture.h"

namespace {

using walk_fixture::show;

// Builds a bare entry; attributes and children are added afterwards by each test.
TypeEntry named(std::string native_name, std::string type, bool builtin) {
  TypeEntry e;
  e.NativeName = std::move(native_name);
  e.Type = std::move(type);
  e.BuiltinType = builtin;
  return e;
}

// Surrounding whitespace, a non-breaking space included, is trimmed, and the part after the last
// :: is kept. A trailing :: leaves nothing.
TEST(TypeNamePasses, LastSegmentTrimmed) {
  EXPECT_EQ(last_segment_trimmed("crate :: proto :: Commands"), "Commands");
  EXPECT_EQ(last_segment_trimmed("\u00a0Commands "), "Commands");
  EXPECT_EQ(last_segment_trimmed("a::"), "");
}

// Only ProtocolSchema records inside Types trees, plus every FunctionDataSchema record, are
// reduced to their last segment.
TEST(TypeNamePasses, ReduceKeepsLastSegmentsOfTypesAndFunctionDataSchemas) {
  Schema schema;
  TypeEntry table = named("S", "Table", true);
  TypeEntry endpoint = named("e", "Endpoint", true);
  add_attribute(endpoint.Attributes, "ProtocolSchema", "crate :: proto :: Commands");
  table.Children.push_back(endpoint);
  schema.Types.push_back(table);
  ExportedFunction function;
  add_attribute(function.Attributes, "FunctionDataSchema", "a :: Data");
  add_attribute(function.Attributes, "FunctionDataSchema", " Other ");
  function.Parameters.push_back(endpoint);
  schema.Functions.push_back(function);

  reduce_schema_names(schema);
  EXPECT_EQ(show(schema.Types[0]), "S:Table{e:Endpoint[ProtocolSchema=Commands]}");
  EXPECT_EQ(schema.Functions[0].Attributes[0].Value, "Data");
  EXPECT_EQ(schema.Functions[0].Attributes[1].Value, "Other");
  // Parameters are not type trees of `Types`: their paths stay for the final renaming.
  EXPECT_EQ(show(schema.Functions[0].Parameters[0]), "e:Endpoint[ProtocolSchema=crate :: proto :: Commands]");
}

// Both entries with a FullyQualifiedName leave Types, the malformed one too. The package:Name
// value becomes package::Name wherever it is referenced.
TEST(TypeNamePasses, PublishedTypesLeaveAndReferencesAreRenamed) {
  Schema schema;
  TypeEntry meters = named("Meters", "Number", true);
  add_attribute(meters.Attributes, "FullyQualifiedName", "unit_conv:Meters");
  TypeEntry broken = named("Broken", "Table", true);
  add_attribute(broken.Attributes, "FullyQualifiedName", "no-colon");
  TypeEntry table = named("Trip", "Table", true);
  table.ForeignSchema = "x";
  TypeEntry distance = named("distance", "Meters", false);
  add_attribute(distance.Attributes, "FullyQualifiedName", "unit_conv:Meters");
  distance.ForeignSchema = "unit_conv::Meters";
  TypeEntry endpoint = named("e", "Endpoint", true);
  add_attribute(endpoint.Attributes, "ProtocolSchema", "Meters");
  // Non-builtin references to Meters, whether plain or through crate::, become @unit_conv::Meters.
  // The builtin entry whose Type is also Meters stays untouched.
  table.Children = {distance, named("builtin", "Meters", true), named("path", "crate::Meters", false), endpoint};
  schema.Types = {meters, table, broken};
  ExportedFunction function;
  add_attribute(function.Attributes, "FunctionDataSchema", "x :: Meters");
  function.Parameters.push_back(named("p", "Meters", false));
  schema.Functions.push_back(function);

  rewrite_external_types(schema);
  ASSERT_EQ(schema.Types.size(), 1u);
  // The Endpoint's ProtocolSchema that names Meters is renamed as well.
  EXPECT_EQ(show(schema.Types[0]),
            "Trip:Table{distance:@unit_conv::Meters builtin:Meters path:@unit_conv::Meters "
            "e:Endpoint[ProtocolSchema=unit_conv::Meters]}");
  // ForeignSchema is cleared on the remaining type and on its children.
  EXPECT_EQ(schema.Types[0].ForeignSchema, "");
  EXPECT_EQ(schema.Types[0].Children[0].ForeignSchema, "");
  EXPECT_EQ(show(schema.Functions[0].Parameters[0]), "p:@unit_conv::Meters");
  // The data schema path matches by its last segment and is replaced by the published name.
  EXPECT_EQ(schema.Functions[0].Attributes[0].Value, "unit_conv::Meters");
}

}  // namespace
