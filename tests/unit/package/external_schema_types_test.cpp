// Types published by other Apps: the identity in their "FullyQualifiedName", the registry key they
// stand under, and their export from the publisher's root lib.rs.
#include "package/rules/external_schema_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foreign/temp_tree.h"

namespace {

TypeEntry published(const std::string& name, const std::string& fqn) {
  TypeEntry entry;
  entry.NativeName = name;
  entry.Type = "Table";
  entry.BuiltinType = true;
  entry.Attributes.push_back(Attribute{"FullyQualifiedName", fqn});
  return entry;
}

// A context whose candidates are the root files written into `tree`, each under its package.
struct Publishers {
  temp_tree::TempTree tree;
  WalkContext context;

  void add(const std::string& package, const std::string& relative, const std::string& source) {
    tree.file(relative, source);
    if (!context.candidates) context.candidates.emplace();
    add_candidate(*context.candidates, tree.path(relative), package);
  }
  std::string check(const std::string& key, const std::string& fqn) {
    context.registry = TypeRegistry{};
    context.registry.insert_or_assign(key, published(key, fqn));
    Status failed = check_external_schema_types(context);
    return failed ? failed->message : "";
  }
};

TEST(ExternalSchemaTypes, IdentityAndRegisteredName) {
  Publishers p;
  p.add("acme-units", "units/src/lib.rs", "pub struct Meters;");
  EXPECT_EQ(p.check("Meters", "acme-units:Meters"), "");
  EXPECT_EQ(p.check("Meters", "acme-units"), "External schema type 'Meters' has invalid FullyQualifiedName 'acme-units'");
  const std::vector<std::pair<std::string, std::string>> not_owned = {
      {"Meters", "acmeunits:Meters"},       // one part only
      {"Meters", "acme-units-x:Meters"},    // three parts
      {"Meters", "Acme-units:Meters"},      // upper case
      {"Meters", "acme-units:Meters:x"},    // a second colon
      {"Meters", "acme-units:Feet"},        // another name than the registered one
      {"units::Meters", "acme-units:Meters"},  // registered under a path
  };
  for (const auto& [key, fqn] : not_owned)
    EXPECT_EQ(p.check(key, fqn),
              "External schema type '" + key + "' is not owned by the exact Kestrion App identity '" + fqn + "'");
}

TEST(ExternalSchemaTypes, ExportedUnderItsOwnNameFromARootLibRs) {
  Publishers p;
  p.add("acme-units", "units/src/length.rs", "pub struct Feet;");                    // not a root file
  p.add("acme-units", "units/lib.rs", "pub struct Inches;");                         // not under src
  p.add("acme-other", "other/src/lib.rs", "pub struct Yards;");                      // another package
  p.add("acme-units", "broken/src/lib.rs", "pub struct Miles {");                    // does not parse
  p.add("acme-units", "units/src/lib.rs",
        "pub use length::{Meters, Feet as Foot};\n"
        "pub use length::Mile as Miles;\n"
        "use length::Chain;\n"
        "pub(crate) struct Rod;\n"
        "pub enum Scale { A }\n"
        "pub type Percent = u8;\n");
  for (const char* name : {"Meters", "Scale", "Percent"})
    EXPECT_EQ(p.check(name, std::string("acme-units:") + name), "") << name;
  for (const char* name : {"Feet", "Foot", "Miles", "Chain", "Rod", "Inches", "Yards"})
    EXPECT_EQ(p.check(name, std::string("acme-units:") + name),
              std::string("External schema type 'acme-units::") + name +
                  "' must be publicly exported under its exact name from that Kestrion App's root lib.rs")
        << name;
}

TEST(ExternalSchemaTypes, WithoutCandidateFilesNothingIsPublished) {
  WalkContext context;
  context.registry.insert_or_assign("Meters", published("Meters", "acme-units:Meters"));
  Status failed = check_external_schema_types(context);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->message,
            "External schema type 'acme-units::Meters' must be publicly exported under its exact name from that "
            "Kestrion App's root lib.rs");
}

}  // namespace
