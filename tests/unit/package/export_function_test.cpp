// Exported functions: which functions are exported, their log lines, parameters and numbering,
// records, texts, resources and data schema union.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../walk_fixture.h"

namespace {

using walk_fixture::show;
using walk_fixture::walk;
using walk_fixture::walk_error;

// The log without the final schema line.
std::vector<std::string> log_of(const walk_fixture::Walk& w) {
  // The walk appends the schema JSON as its final log line. That line is dropped only when it
  // starts with the prefix, which rfind at position 0 tests.
  std::vector<std::string> lines = w.log;
  if (!lines.empty() && lines.back().rfind("Schema JSON:", 0) == 0) lines.pop_back();
  return lines;
}

std::string parameters(const ExportedFunction& function) {
  std::string out;
  // Each parameter renders as ID=show(p) followed by a space, so the expected strings end in a
  // trailing space.
  for (const TypeEntry& p : function.Parameters) out += std::to_string(p.ID) + "=" + show(p) + " ";
  return out;
}

// Every function logs its name, but only plain pub ones also log (public). The two ignored
// functions are logged as public yet not exported, whether the marker is an attribute or a line of
// the doc comment.
TEST(ExportFunction, OnlyPublicFunctionsWithoutTheIgnoredMarkerAreExported) {
  auto w = walk(R"(
fn private(a: Missing) {}
pub(crate) fn restricted(a: Missing) {}
#[kestrion_ignored]
pub fn ignored(a: Missing) {}
/// Ignored through its doc comment.
/// #[kestrion_ignored]
pub fn ignored_by_doc(a: Missing) {}
pub fn none() {}
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(log_of(*w), (std::vector<std::string>{"Function: private", "Function: restricted", "Function: ignored",
                                                  "  (public)", "Function: ignored_by_doc", "  (public)",
                                                  "Function: none", "  (public)"}));
  ASSERT_EQ(w->schema->Functions.size(), 1u);
  EXPECT_EQ(w->schema->Functions[0].NativeName, "none");
  EXPECT_TRUE(w->schema->Functions[0].Parameters.empty());

  // For a public function, arguments to the marker are an error, and so is a second marker.
  EXPECT_EQ(walk_error("#[kestrion_ignored(x)] pub fn f() {}"), "#[kestrion_ignored] does not expect any arguments");
  EXPECT_EQ(walk_error("#[kestrion_ignored] #[kestrion_ignored] pub fn f() {}"),
            "#[kestrion_ignored] may only be specified once");
  // A marker in the doc comment and one given as an attribute count as two markers.
  EXPECT_EQ(walk_error("/// #[kestrion_ignored]\n#[kestrion_ignored] pub fn f() {}"),
            "#[kestrion_ignored] may only be specified once");
  // A private function is not looked at beyond its name.
  EXPECT_EQ(walk_error("#[kestrion_ignored(x)] fn f(ref a: u8) {}"), "");
}

// Only identifier patterns yield parameters, and the numbering counts only those. So speed gets 0
// and flag gets 1, although they are the fifth and seventh arguments. A u8 gets its full range, 0
// to 255 with step 1.
TEST(ExportFunction, ReceiversAndPatternsThatAreNotIdentifiersGiveNoParameter) {
  auto w = walk(R"(
pub fn f(&self, (a, b): (u8, u8), _: bool, Point { x, y }: Point, speed: u8, [c]: [u8; 1], flag: bool) {}
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(log_of(*w), (std::vector<std::string>{"Function: f", "  (public)", "ArgName: speed", "TypePath: u8",
                                                  "ArgName: flag", "TypePath: bool"}));
  EXPECT_EQ(parameters(w->schema->Functions[0]),
            "0=speed:Number[NumberType=u8,NumberMin=0,NumberMax=255,NumberStep=1]<u8> 1=flag:Boolean<bool> ");
}

// Arguments are checked left to right and the first failure wins. In the last case the undefined
// type of c is reached before mut b.
TEST(ExportFunction, RefAndMutArgumentsFailBeforeLaterArgumentsAreLookedAt) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"pub fn f(a: u8, ref b: u8, c: Missing) {}", "Argument b can't be by reference"},
      {"pub fn f(ref mut b: u8) {}", "Argument b can't be by reference"},
      {"pub fn f(mut b: u8, c: Missing) {}", "Argument b can't be mutable to prevent rebinding"},
      {"pub fn f(c: Missing, mut b: u8) {}", "Type not defined Missing"},
  };
  for (const auto& [source, error] : cases) EXPECT_EQ(walk_error(source), error) << source;
  auto w = walk("pub fn f(a: u8, ref b: u8, c: Missing) {}");
  // The last log line is b's name, so c was never looked at once b failed.
  EXPECT_EQ(w->log.back(), "ArgName: b");
}

TEST(ExportFunction, ParametersShareOneNumberingPerFunction) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub struct S { a: u8, b: u8, c: u8 }
pub fn two_structs(first: S, second: S) {}
pub fn lists(a: Vec<u16>, b: Vec<Vec<bool>>, c: Vec<u8>, d: Option<S>) {}
)");
  ASSERT_EQ(w->error, "");
  // A parameter of an exported struct type is a reference with no children, so each such parameter
  // takes a single ID.
  EXPECT_EQ(parameters(w->schema->Functions[0]), "0=first:@S 1=second:@S ");
  const ExportedFunction& lists = w->schema->Functions[1];
  std::vector<std::int32_t> ids;
  auto collect = [&ids](auto& self, const TypeEntry& e) -> void {
    ids.push_back(e.ID);
    for (const TypeEntry& c : e.Children) self(self, c);
  };
  // Each parent is visited before its children, so the IDs run on across parameters without
  // restarting.
  for (const TypeEntry& p : lists.Parameters) collect(collect, p);
  // a, its element, b, its list element, that list's element, c (bytes), d.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

// The doc comment splits three ways. The first line becomes DisplayName, the paragraph after the
// blank line becomes Description, and a bracketed key takes its next line as a document property.
TEST(ExportFunction, RecordsAndTexts) {
  auto w = walk(R"(
/// Set speed
///
/// Sets the fan's speed.
/// [unit]
/// rpm
#[kestrion_hidden]
pub fn set_speed(
    /// Speed
    /// #[kestrion_number(max = 100)]
    speed: u8,
) {}
)");
  ASSERT_EQ(w->error, "");
  const ExportedFunction& f = w->schema->Functions[0];
  EXPECT_EQ(f.DisplayName, "Set speed");
  EXPECT_EQ(f.Description, "Sets the fan's speed.");
  EXPECT_EQ(f.DocumentProperties, (PropertyMap{{"unit", "rpm"}}));
  EXPECT_EQ(f.Attributes, (AttributeList{{"Hidden", "true"}}));
  // The max from the parameter's record comes before the attributes derived from u8. The default
  // NumberMax=255 is then not added.
  EXPECT_EQ(show(f.Parameters[0]), "speed:Number[NumberMax=100,NumberType=u8,NumberMin=0,NumberStep=1]<u8>");
  EXPECT_EQ(f.Parameters[0].DisplayName, "Speed");
  // Attribute errors come after every parameter is resolved.
  EXPECT_EQ(walk_error("#[kestrion_nope] pub fn f(a: Missing) {}"), "Type not defined Missing");
  EXPECT_EQ(walk_error("#[kestrion_nope] pub fn f(a: u8) {}"), "Unknown Kestrion attribute 'kestrion_nope'");
}

TEST(ExportFunction, StringResourcesAndPermissions) {
  auto w = walk(R"(
const STRINGS: &[(&str, &str)] = &[("write", "To save"), ("read", "To show"), ("extra", "")];
const PERMS: &[&str] = &["read", "write"];
#[kestrion_permissions(PERMS)]
#[kestrion_hidden]
#[kestrion_string_resources(STRINGS)]
pub fn save() {}
)");
  ASSERT_EQ(w->error, "");
  const ExportedFunction& f = w->schema->Functions[0];
  // Records come out as Hidden, StringResources, Permissions, although permissions were declared
  // first. The StringResources value lists the keys sorted, while Strings.entries keeps
  // declaration order, the empty text included.
  EXPECT_EQ(f.Attributes, (AttributeList{{"Hidden", "true"},
                                         {"StringResources", "extra,read,write"},
                                         {"Permissions", "read,write"}}));
  EXPECT_EQ(f.StringResourcesConst, "STRINGS");
  EXPECT_EQ(f.Permissions, "PERMS");
  EXPECT_EQ(f.Strings.entries, (std::vector<std::pair<std::string, std::string>>{
                                   {"write", "To save"}, {"read", "To show"}, {"extra", ""}}));

  // Permissions are read after the parameters and the other records.
  EXPECT_EQ(walk_error("#[kestrion_permissions(P)] pub fn f(a: Missing) {}"), "Type not defined Missing");
  EXPECT_EQ(walk_error("#[kestrion_permissions(P)] pub fn f() {}"), "Permissions constant 'P' was not found");
}

TEST(ExportFunction, EndpointServerParameterCarriesItsPermissionNames) {
  auto w = walk(R"(
const PERMS: &[&str] = &["net"];
pub fn serve(#[kestrion_endpoint_server] #[kestrion_permissions(PERMS)] server: KestrionEndpoint) {}
)");
  ASSERT_EQ(w->error, "");
  // On an endpoint server parameter, the permission names themselves are stored, not the
  // constant's name as on a function.
  EXPECT_EQ(show(w->schema->Functions[0].Parameters[0]),
            "server:Endpoint[EndpointServer=true,Permissions=net]<KestrionEndpoint>");
  EXPECT_EQ(walk_error("const PERMS: &[&str] = &[];\npub fn serve(#[kestrion_permissions(PERMS)] server: u8) {}"),
            "kestrion_permissions can only be applied to a function or Endpoint server");
}

TEST(ExportFunction, DataSchemaUnion) {
  auto w = walk(R"(
#[kestrion_data_schema(Readings)]
pub fn first() {}
#[derive(KestrionAvroDecode)]
pub enum Readings { Speed(u8), Off }
#[kestrion_function_data_schema("Readings")]
#[kestrion_data_schema(Other)]
pub fn second() {}
)");
  ASSERT_EQ(w->error, "");
  // An enum with a payload variant becomes a Union marked KestrionData=true, and its unit variant
  // becomes Nil.
  EXPECT_EQ(w->type("Readings"), "Readings:Union[KestrionData=true]{Speed:Number[NumberType=u8,NumberMin=0,"
                                 "NumberMax=255,NumberStep=1]<u8> Off:Nil}");
  // The record keeps the referenced name, even though Readings is declared after the function in
  // the source.
  EXPECT_EQ(w->schema->Functions[0].Attributes, (AttributeList{{"FunctionDataSchema", "Readings"}}));
  // Only the first record is resolved.
  EXPECT_EQ(w->schema->Functions[1].Attributes,
            (AttributeList{{"FunctionDataSchema", "Readings"}, {"FunctionDataSchema", "Other"}}));

  const std::string types = R"(
#[derive(KestrionAvroDecode)]
pub struct Table { a: u8 }
#[derive(KestrionAvroDecode)]
pub enum Plain { A, B }
)";
  // A struct and an enum of only unit variants are both refused; only a Union qualifies.
  EXPECT_EQ(walk_error(types + "#[kestrion_data_schema(Table)] pub fn f() {}"),
            "Data schema type Table referenced by function f must be a Union type");
  EXPECT_EQ(walk_error(types + "#[kestrion_data_schema(Plain)] pub fn f() {}"),
            "Data schema type Plain referenced by function f must be a Union type");
  EXPECT_EQ(walk_error("#[kestrion_data_schema(Missing)] pub fn f() {}"), "Type not defined Missing");
}

}  // namespace
