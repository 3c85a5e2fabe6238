// String-resource and permission records as the walk leaves them on types, fields, variants and
// parameters, and where the attachment rule refuses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../walk_fixture.h"

namespace {

using walk_fixture::walk;
using walk_fixture::walk_error;

const std::string kConstants = R"(
const R: &[(&str, &str)] = &[("title", "Speed")];
const P: &[&str] = &["net"];
)";
const std::string kPermissions = "kestrion_permissions can only be applied to a function or Endpoint server";

TEST(ResourceRecords, AliasesAndEnumsCarryTheirStrings) {
  auto w = walk(kConstants + R"(
/// #[kestrion_string_resources(R)]
pub type Speed = u8;
#[kestrion_string_resources(R)]
#[derive(KestrionAvroDecode)]
pub enum Shape { Circle(f32), Empty }
)");
  ASSERT_EQ(w->error, "");
  for (const char* name : {"Speed", "Shape"}) {
    const TypeEntry* entry = w->entry(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(find_attribute(entry->Attributes, "StringResources")->Value, "title") << name;
    EXPECT_EQ(entry->Strings.get().entries, (std::vector<std::pair<std::string, std::string>>{{"title", "Speed"}})) << name;
  }
}

TEST(ResourceRecords, RefusedPlaces) {
  struct Case {
    std::string source;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"#[kestrion_permissions(P)] #[derive(KestrionAvroDecode)] pub struct S { a: u8 }", kPermissions},
      {"#[derive(KestrionAvroDecode)] pub enum E { #[kestrion_permissions(P)] A(u8) }", kPermissions},
      {"#[derive(KestrionAvroDecode)] pub enum E { #[kestrion_string_resources(R)] A(u8) }",
       "StringResources on type 'A' requires a reusable named schema type"},
      {"#[derive(KestrionAvroDecode)] pub struct S { #[kestrion_string_resources(R)] a: Vec<bool> }",
       "StringResources on type 'a' requires a reusable named schema type"},
      {"pub fn f(#[kestrion_string_resources(R)] a: u8) {}",
       "StringResources on type 'a' requires a reusable named schema type"},
      {"pub fn f(#[kestrion_permissions(P)] a: Vec<KestrionEndpoint>) {}", kPermissions},
      // A permission record on a list is refused only by the attachment rule, after the walk: a
      // missing constant is never read.
      {"pub fn f(#[kestrion_endpoint_server] #[kestrion_permissions(NONE)] a: Vec<u8>) {}", kPermissions},
      // Types are checked before parameters.
      {"pub fn f(#[kestrion_permissions(P)] a: Vec<u8>) {}\n"
       "#[derive(KestrionAvroDecode)] pub struct S { #[kestrion_string_resources(R)] a: Vec<bool> }",
       "StringResources on type 'a' requires a reusable named schema type"},
      // The server's constant is looked up like a function's.
      {"pub fn f(#[kestrion_endpoint_server] #[kestrion_permissions(Q)] a: KestrionEndpoint) {}",
       "Permissions constant 'Q' was not found"},
  };
  for (const Case& c : cases) EXPECT_EQ(walk_error(kConstants + c.source), c.error) << c.source;
}

}  // namespace
