// The package-level rules over small schemas: developer-package identifiers, ForeignTypeSchema
// declarations, types-only packages, exported names and enumeration defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../walk_fixture.h"
#include "package/rules/developer_package.h"
#include "package/rules/enum_defaults.h"
#include "package/rules/exported_names.h"
#include "package/rules/foreign_type_schema.h"
#include "package/rules/types_only.h"
#include "package/reexport_map.h"

namespace {

// Turns a status into its message, giving an empty string for success.
std::string message(const Status& status) { return status ? status->message : ""; }

// A valid identifier is exactly two parts joined by one hyphen. Each part is lower-case ASCII
// letters and digits, with single underscores allowed only between characters, as the failing
// cases show.
TEST(DeveloperPackage, Identifiers) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"acme-weather", true},  {"a-b", true},         {"a_1-b_2", true},     {"0-9", true},
      {"acme", false},         {"acme-", false},      {"-weather", false},   {"a-b-c", false},
      {"Acme-weather", false}, {"acme-wea ther", false}, {"_a-b", false},    {"a_-b", false},
      {"a-_b", false},         {"a-b_", false},       {"a__b-c", false},     {"a-b__c", false},
      {"a.b-c", false},        {"", false},           {"-", false},          {"é-b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_developer_package_identifier(c.text), c.valid) << c.text;
}

// Builds a published Table with one ForeignTypeSchema record per declaration and a non-empty
// ForeignSchema, so the tests can see the check empty it.
TypeEntry published(std::string name, std::vector<std::string> declarations, std::vector<TypeEntry> children = {}) {
  TypeEntry type;
  type.NativeName = std::move(name);
  type.Type = "Table";
  type.BuiltinType = true;
  for (std::string& value : declarations) add_attribute(type.Attributes, "ForeignTypeSchema", std::move(value));
  type.Children = std::move(children);
  type.ForeignSchema = "schema";
  return type;
}

// Each declaration is package::TypeName after trimming whitespace around both parts. The name may
// start with a letter or $ and may hold digits and underscores. It must not start with a digit or
// hold a hyphen, and there is exactly one path separator.
TEST(ForeignTypeSchema, Declarations) {
  // The App's own identity: a declaration naming this package is refused as not coming from
  // another App. A repeated declaration fails even when the two copies are identical.
  const std::optional<std::string> identity = "acme-weather";
  struct Case {
    std::vector<std::string> declarations;
    std::string error;
  } cases[] = {
      {{}, ""},
      {{"acme-tools::Fan"}, ""},
      {{" acme-tools :: Fan\t"}, ""},
      {{"acme-tools::$Fan_2"}, ""},
      {{"acme-tools::Fan", "acme-tools::Fan"}, "Published type 'Fan' may declare only one ForeignTypeSchema"},
      {{"acmetools::Fan"}, "ForeignTypeSchema on 'Fan' must identify one official App type as developer-package::TypeName"},
      {{"acme-tools::2Fan"}, "ForeignTypeSchema on 'Fan' must identify one official App type as developer-package::TypeName"},
      {{"acme-tools::a::Fan"}, "ForeignTypeSchema on 'Fan' must identify one official App type as developer-package::TypeName"},
      {{"acme-tools::"}, "ForeignTypeSchema on 'Fan' must identify one official App type as developer-package::TypeName"},
      {{"::Fan"}, "ForeignTypeSchema on 'Fan' must identify one official App type as developer-package::TypeName"},
      {{"acme-tools"}, "ForeignTypeSchema on 'Fan' must identify one official App type as developer-package::TypeName"},
      {{"acme-tools::Fa-n"}, "ForeignTypeSchema on 'Fan' must identify one official App type as developer-package::TypeName"},
      {{"acme-weather::Fan"}, "ForeignTypeSchema on 'Fan' must identify an official type from another App"},
  };
  for (const Case& c : cases) {
    Schema schema;
    schema.Types.push_back(published("Fan", c.declarations));
    EXPECT_EQ(message(check_foreign_type_schemas(schema, identity)), c.error) << testing::PrintToString(c.declarations);
  }
  // Without a known App identity, the App's own package name is not refused.
  Schema own;
  own.Types.push_back(published("Fan", {"acme-weather::Fan"}));
  EXPECT_EQ(message(check_foreign_type_schemas(own, std::nullopt)), "");
}

TEST(ForeignTypeSchema, NestedDeclarationsAreRefusedAndForeignSchemasEmptied) {
  // An anonymous child two levels below the published type carries a declaration. The error names
  // it '<anonymous>' because its NativeName is empty.
  TypeEntry field = published("", {"acme-tools::Fan"});
  TypeEntry list = published("items", {}, {field});
  Schema schema;
  schema.Types.push_back(published("Fan", {"acme-tools::Fan"}, {list}));
  EXPECT_EQ(message(check_foreign_type_schemas(schema, std::nullopt)),
            "ForeignTypeSchema may only be declared on a published named type, not on '<anonymous>'");

  // Without nested declarations the check passes. It also empties ForeignSchema on top-level
  // types, on nested children and on function parameters.
  Schema clean;
  clean.Types.push_back(published("Fan", {"acme-tools::Fan"}, {published("items", {}, {published("", {})})}));
  // Aggregate initialisation: the function name and one parameter, with every other member empty.
  clean.Functions.push_back(ExportedFunction{"f", {published("arg", {})}, {}, {}, {}, {}, {}, {}, {}});
  EXPECT_EQ(message(check_foreign_type_schemas(clean, std::nullopt)), "");
  EXPECT_EQ(clean.Types[0].ForeignSchema, "");
  EXPECT_EQ(clean.Types[0].Children[0].Children[0].ForeignSchema, "");
  EXPECT_EQ(clean.Functions[0].Parameters[0].ForeignSchema, "");

  // A declaration on a parameter is refused the same way, and the error names the parameter.
  clean.Functions[0].Parameters[0] = published("arg", {"acme-tools::Fan"});
  EXPECT_EQ(message(check_foreign_type_schemas(clean, std::nullopt)),
            "ForeignTypeSchema may only be declared on a published named type, not on 'arg'");
}

// TypesOnly must hold exactly the value true, may appear at most once, and forbids exported
// functions only when present.
TEST(TypesOnly, PackageRecords) {
  struct Case {
    AttributeList records;
    bool with_function;
    std::string error;
  } cases[] = {
      {{}, true, ""},
      {{{"TypesOnly", "true"}}, false, ""},
      {{{"TypesOnly", "true"}}, true, "TypesOnly packages may not declare exported functions"},
      {{{"TypesOnly", "yes"}}, false, "TypesOnly must be the boolean marker value true"},
      {{{"TypesOnly", "true"}, {"TypesOnly", "true"}}, false, "TypesOnly may only be specified once at package level"},
  };
  for (const Case& c : cases) {
    Schema schema;
    schema.Attributes = c.records;
    if (c.with_function) schema.Functions.push_back(ExportedFunction{"f", {}, {}, {}, {}, {}, {}, {}, {}});
    EXPECT_EQ(message(check_types_only(schema)), c.error);
  }
}

// The rule reads the registry keys the walk left behind; types of other crates (not found by
// this file's own items) are registered the same way.
TEST(ExportedNames, KeysThatTheRootFileDoesNotDeclare) {
  syntax::ParsedFile file;
  // The result of parse_file must be falsy here for the cases below to run.
  ASSERT_FALSE(syntax::parse_file(R"(
pub struct Declared;
pub enum Also {}
pub type Alias = u8;
struct Private;
pub use other::Kept;
pub use other::Original as Renamed;
)",
                                  file));
  // Each case registers one key. Declared items, a crate:: prefix, builtin names, the empty key
  // and plain re-exports (by name or path) all pass. Keys registered as published elsewhere are
  // skipped. A renamed re-export fails under its new name and under the original's path, with
  // different wording. A private struct fails.
  struct Case {
    const char* key;
    bool published_elsewhere;
    const char* error;
  } cases[] = {
      {"Declared", false, ""},
      {"crate::Also", false, ""},
      {"Alias", false, ""},
      {"Table", false, ""},
      {"", false, ""},
      {"Kept", false, ""},
      {"other::Kept", false, ""},
      {"Elsewhere", true, ""},
      {"Renamed", false,
       "Schema type 'Renamed' is exported from lib.rs but renamed from 'Original'; every schema type must keep its exact "
       "declaration name"},
      {"other::Original", false,
       "Schema type 'Renamed' is exported from lib.rs but renamed from 'Original'; every self-canonical schema type must "
       "keep its exact declaration name"},
      {"Private", false,
       "Schema type 'Private' must be publicly defined or re-exported under its exact declaration name from the App root "
       "lib.rs"},
  };
  for (const Case& c : cases) {
    WalkContext context;
    collect_reexports(file.file, context.reexports);
    // Declared is always registered beside the case key, so each case checks exactly one extra
    // name.
    context.registered_names = {{"Declared"}, {c.key, c.published_elsewhere}};
    EXPECT_EQ(message(check_exported_names(context, file)), c.error) << c.key;
  }
}

TEST(EnumDefaults, TranslateAValue) {
  // Off has an explicit value, while Eco and Full get their positions 1 and 2, not a count on from
  // 7. The second Eco is shadowed, so Eco gives 1, not 9.
  const Enumerators enumerators = {{"Off", "7"}, {"Eco", ""}, {"Full", ""}, {"Eco", "9"}};
  struct Case {
    const char* value;
    const char* result;
  } cases[] = {
      {"Off", "7"}, {"Eco", "1"}, {"Full", "2"}, {" Full\t", "2"}, {"full", "full"}, {" None ", " None "}, {"", ""},
  };
  // Lookup trims the value and is case-sensitive. A value that matches no enumerator comes back
  // untouched, its surrounding spaces included.
  for (const Case& c : cases) EXPECT_EQ(translate_enum_default(c.value, enumerators), c.result) << c.value;
}

// Every entry carries Default=B. Loop1 and Loop2 alias each other, so Loop1 and the child typed
// Loop1 keep B. Chain1 leads through Chain2 to Letters, where B is the second enumerator. So the
// chained child, Chain1 and Letters itself all get 1.
TEST(EnumDefaults, AliasCyclesLeaveTheValue) {
  auto with_default = [](std::string name, std::string type, bool builtin) {
    TypeEntry entry;
    entry.NativeName = std::move(name);
    entry.Type = std::move(type);
    entry.BuiltinType = builtin;
    add_attribute(entry.Attributes, "Default", "B");
    return entry;
  };
  Schema schema;
  schema.Types.push_back(with_default("Loop1", "Loop2", false));
  schema.Types.push_back(with_default("Loop2", "Loop1", false));
  TypeEntry holder = with_default("Holder", "Table", true);
  holder.Children.push_back(with_default("looped", "Loop1", false));
  holder.Children.push_back(with_default("chained", "Chain1", false));
  schema.Types.push_back(holder);
  schema.Types.push_back(with_default("Chain1", "Chain2", false));
  schema.Types.push_back(with_default("Chain2", "Letters", false));
  TypeEntry letters = with_default("Letters", "Enumeration", true);
  letters.Children.push_back(with_default("A", "Number", true));
  letters.Children.push_back(with_default("B", "Number", true));
  schema.Types.push_back(letters);
  translate_enum_defaults(schema);
  EXPECT_EQ(schema.Types[0].Attributes[0].Value, "B");
  EXPECT_EQ(schema.Types[2].Children[0].Attributes[0].Value, "B");
  EXPECT_EQ(schema.Types[2].Children[1].Attributes[0].Value, "1");
  EXPECT_EQ(schema.Types[3].Attributes[0].Value, "1");
  EXPECT_EQ(schema.Types[5].Attributes[0].Value, "1");
}

}  // namespace
