// The package walk: which items are exported, the re-export map, the package directives, the
// numbering and the schema log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "../walk_fixture.h"
#include "package/package_directives.h"

namespace {

using walk_fixture::walk;
using walk_fixture::walk_error;

// Types are exported here when their derive list names KestrionAvroDecode or KestrionExport, bare
// or by path. A derive nested in another derive's arguments does not count. Exported types keep
// their source order.
TEST(Walker, ExportsTypesWithKestrionRecordsOrRecognisedDerives) {
  auto w = walk(R"(
#[derive(Debug)]
pub struct NotExported { a: u8 }
pub struct AlsoNot { a: &'static str }
#[derive(Clone, KestrionAvroDecode)]
pub struct ByDerive { a: bool }
#[kestrion_hidden]
#[derive(KestrionAvroDecode)]
pub enum ByRecord { A }
#[derive(KestrionExport, kestrion::KestrionAvroDecode)]
pub struct ByExport { a: bool }
#[derive(Wrapper(KestrionAvroDecode))]
pub struct Nested { a: &'static str }
fn private_function() {}
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->type_names(), (std::vector<std::string>{"ByDerive", "ByRecord", "ByExport"}));
  EXPECT_EQ(w->log[0], "Found struct: ByDerive");
  // The final log line is the schema JSON, so the private function's line is second to last.
  EXPECT_EQ(w->log[w->log.size() - 2], "Function: private_function");

  // A recognised derive name exports the type, which must then derive the decoder.
  EXPECT_EQ(walk_error("#[derive(KestrionExport)] pub struct S { a: u8 }"), "Type 'S' must derive KestrionAvroDecode");
  EXPECT_EQ(walk_error("#[derive(some::path::KestrionExport)] pub struct S { a: u8 }"),
            "Type 'S' must derive KestrionAvroDecode");
  // Attribute errors end the walk even on types that would not be exported.
  EXPECT_EQ(walk_error("#[kestrion_hidden(x)] struct S;"), "Macro 'kestrion_hidden' does not expect any arguments");
}

// B is analysed through field b, and the later top-level item is not analysed again.
TEST(Walker, TypeVisitedAfterAFieldReferredToItIsNotAnalysedTwice) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub struct A { b: B }
#[derive(KestrionAvroDecode)]
pub struct B { x: u8 }
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "Found struct: B"), 1);
}

TEST(Walker, ReexportMap) {
  auto w = walk(R"(
pub use a::b::C;
pub use a::{D as E, f::*, g::{H, self}};
pub use a::C as F;
use hidden::Private;
pub(crate) use hidden::Restricted;
pub use later::C as E;
)");
  ASSERT_EQ(w->error, "");
  // The map goes from each exported name to the last segment of its original path. Private,
  // pub(crate) and glob imports add nothing, and a grouped self maps to itself. The later
  // re-export of E replaces the earlier one.
  std::map<std::string, std::string, std::less<>> expected = {
      {"C", "C"}, {"E", "C"}, {"F", "C"}, {"H", "H"}, {"self", "self"}};
  // The whole map is compared, so any extra entry fails.
  EXPECT_EQ(w->context.reexports, expected);
}

TEST(Walker, ReexportedNameIsLookedUpUnderItsOriginal) {
  auto w = walk(R"(
pub use self::Inner as Outer;
#[derive(KestrionAvroDecode)]
pub struct Holder { a: Outer }
#[derive(KestrionAvroDecode)]
pub struct Inner { x: bool }
)");
  // Registered under the original name and under the name the field used; the renamed one then
  // breaks the exported-name rule.
  std::vector<std::string> keys;
  for (const RegisteredName& registered : w->context.registered_names) keys.push_back(registered.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Holder", "Inner", "Outer"}));
  EXPECT_EQ(w->error,
            "Schema type 'Outer' is exported from lib.rs but renamed from 'Inner'; every schema type must keep its "
            "exact declaration name");
}

TEST(Walker, PackageDirectives) {
  struct Case {
    std::string source;
    std::string attributes;  // Name=Value, ... or "error: ..."
  };
  // Every non-error case carries DefaultLocale, en unless replaced, and a repeated no_std gives
  // one record. The TypesOnly marker is read from inner doc comments or a doc attribute, with
  // surrounding spaces ignored. Trailing text after the marker counts as arguments.
  const Case cases[] = {
      {"", "DefaultLocale=en"},
      {"#![no_std]\n#![no_std]", "no_std=true,DefaultLocale=en"},
      {"//! #[kestrion_types_only]", "DefaultLocale=en,TypesOnly=true"},
      {"//!   #[kestrion_types_only]  \n#![no_std]", "no_std=true,DefaultLocale=en,TypesOnly=true"},
      {"#![doc = \"#[kestrion_types_only]\"]", "DefaultLocale=en,TypesOnly=true"},
      {"//! #[kestrion_types_only]\n//! #[kestrion_types_only]", "error: #[kestrion_types_only] may only be specified once"},
      {"//! #[kestrion_types_only()]", "error: #[kestrion_types_only] does not expect any arguments"},
      {"//! #[kestrion_types_only] extra", "error: #[kestrion_types_only] does not expect any arguments"},
      {"//! #[kestrion_use_original_document]",
       "error: #[kestrion_use_original_document] has been removed; document sharing is automatic for published types "
       "with #[kestrion_foreign_type]"},
      {"//! #[kestrion_default_locale(\"de-CH\")]", "DefaultLocale=de-CH"},
      {"//! KestrionDefaultLocale( 'pt_BR' )", "DefaultLocale=pt_BR"},
      {"//! #[kestrion_default_locale(\"de\")]\n//! #[kestrion_default_locale(fr)]", "DefaultLocale=fr"},
      {"//! kestrion_default_locale \"de\"", "DefaultLocale=en"},
      {"//! kestrion_default_locale(de", "DefaultLocale=en"},
      {"//! #[kestrion_default_locale(\"de--CH\")]",
       "error: Invalid Kestrion DefaultLocale 'de--CH': expected 1-128 ASCII alphanumeric characters in segments "
       "separated by one '-' or '_'."},
      {"//! #[kestrion_default_locale(\"\")]",
       "error: Invalid Kestrion DefaultLocale '': expected 1-128 ASCII alphanumeric characters in segments separated "
       "by one '-' or '_'."},
  };
  // The locale directive is read in bracketed or bare call form, with either quote. The last one
  // wins, a malformed call is ignored, and an invalid value is an error.
  for (const Case& c : cases) {
    auto w = walk(c.source);
    std::string got;
    if (!w->error.empty()) {
      got = "error: " + w->error;
    } else {
      // Records are joined as Name=Value in schema order, which these cases show as no_std,
      // DefaultLocale, TypesOnly.
      for (const Attribute& a : w->schema->Attributes) got += (got.empty() ? "" : ",") + a.Name + "=" + a.Value;
    }
    EXPECT_EQ(got, c.attributes) << c.source;
  }
}

// A locale is 1 to 128 characters, in segments of ASCII letters and digits separated by single
// hyphens or underscores.
TEST(Walker, LocaleValidation) {
  const std::string long_valid(128, 'a');
  const std::string too_long(129, 'a');
  for (const std::string& good : {std::string("en"), std::string("de-CH"), std::string("zh_Hant_TW"), long_valid,
                                  std::string("a-1_b")})
    EXPECT_TRUE(is_valid_locale(good)) << good;
  for (const std::string& bad : {std::string(""), std::string("-en"), std::string("en-"), std::string("en_-US"),
                                 std::string("en US"), std::string("ünï"), too_long})
    EXPECT_FALSE(is_valid_locale(bad)) << bad;
}

// Texts come from the inner doc comment lines after the marker. They split as for functions: first
// line, then paragraph, then bracketed key.
TEST(Walker, PackageTexts) {
  auto w = walk(R"(//! #[kestrion_types_only]
//! My App
//!
//! Does things.
//! [author]
//! Someone
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->schema->DisplayName, "My App");
  EXPECT_EQ(w->schema->Description, "Does things.");
  EXPECT_EQ(w->schema->DocumentProperties, (PropertyMap{{"author", "Someone"}}));
}

// Each top-level type is numbered from 0, parents before children. S's field p refers back to S
// and gets no children, so the recursion ends there.
TEST(Walker, NumbersEachTreeFromZero) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub enum U { A { x: u8, y: Vec<bool> }, B(S), C }
#[derive(KestrionAvroDecode)]
pub struct S { p: S, q: u8 }
)");
  ASSERT_EQ(w->error, "");
  std::vector<std::int32_t> ids;
  auto collect = [&ids](auto& self, const TypeEntry& e) -> void {
    ids.push_back(e.ID);
    for (const TypeEntry& c : e.Children) self(self, c);
  };
  for (const TypeEntry& t : w->schema->Types) collect(collect, t);
  // U: U A x y (element) B C, then S: S p q.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2}));
}

// The JSON is logged after a "Schema JSON:" line and includes package records such as
// DefaultLocale.
TEST(Walker, SchemaJsonIsTheLastLogLine) {
  auto w = walk("#[derive(KestrionAvroDecode)]\npub struct S { a: bool }\n");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->log.back(), R"(Schema JSON:
{
  "Types": [
    {
      "ID": 0,
      "NativeName": "S",
      "Type": "Table",
      "BuiltinType": true,
      "Children": [
        {
          "ID": 1,
          "NativeName": "a",
          "Type": "Boolean",
          "BuiltinType": true,
          "Children": [],
          "Attributes": [],
          "NativeType": "bool"
        }
      ],
      "Attributes": [],
      "NativeType": ""
    }
  ],
  "Functions": [],
  "Attributes": [
    {
      "Name": "DefaultLocale",
      "Value": "en"
    }
  ]
})");
}

}  // namespace
