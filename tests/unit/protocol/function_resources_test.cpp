// A function's string-resource and permission records, as the exported-function reader applies them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/function_resources.h"
#include "syntax/parse.h"

namespace {

// The constants that every case in this file resolves against. STRINGS ends with a bare "bare"
// that has no text, so its key comes out with an empty reason. BLANK names a key whose text is
// only whitespace, and UNKNOWN names "delete", which STRINGS lacks.
const char* const kConstants = R"(
const STRINGS: &[(&str, &str)] = &[("write", "To save"), ("read", "To show"), ("blank", " \t"), "bare"];
const EMPTY: &[(&str, &str)] = &[];
const PERMS: &[&str] = &["read", "write"];
const BLANK: &[&str] = &["read", "blank"];
const BARE: &[&str] = &["bare"];
const UNKNOWN: &[&str] = &["read", "delete"];
const NONE: &[&str] = &[];
)";

struct Outcome {
  std::string attributes;  // "Name=Value;..."
  std::string strings;     // "key=text;..."
  std::string consts;      // "StringResourcesConst|Permissions"
  std::string error;
};

// Parses kConstants, applies the given records to a function named "snap", and flattens the
// function's records, string entries and constant names into one Outcome so that a test compares
// plain strings.
Outcome apply(const std::vector<Attribute>& records) {
  syntax::ParsedFile file;
  // Every case depends on the constants parsing; if parsing failed, lookups would miss and the
  // resulting errors would be misleading.
  EXPECT_FALSE(syntax::parse_file(kConstants, file).has_value());
  ExportedFunction function;
  function.NativeName = "snap";
  function.Attributes = records;
  Outcome out;
  // A Status that converts to true carries the failure; its message is kept, and the function's
  // state is still flattened below.
  if (Status failed = apply_function_resources(file, function)) out.error = failed->message;
  for (const Attribute& a : function.Attributes) out.attributes += a.Name + "=" + a.Value + ";";
  for (const auto& [key, text] : function.Strings.entries) out.strings += key + "=" + text + ";";
  out.consts = function.StringResourcesConst + "|" + function.Permissions;
  return out;
}

// Records other than StringResources and Permissions keep their order. Those two are rebuilt at
// the end, resources first. The resource record lists the keys sorted (bare,blank,read,write),
// while Strings keeps declaration order (write, read, blank, bare).
TEST(FunctionResources, RecordsAreReplacedByWhatTheConstantsHold) {
  Outcome o = apply({{"Hidden", "true"}, {"Permissions", "PERMS"}, {"StringResources", "STRINGS"}, {"Unique", "x"}});
  EXPECT_EQ(o.error, "");
  EXPECT_EQ(o.attributes, "Hidden=true;Unique=x;StringResources=bare,blank,read,write;Permissions=read,write;");
  EXPECT_EQ(o.strings, "write=To save;read=To show;blank= \t;bare=;");
  EXPECT_EQ(o.consts, "STRINGS|PERMS");
}

TEST(FunctionResources, ResourcesWithoutPermissionsAndTheReverse) {
  // An empty constant, and a name that matches nothing, give no record and no error.
  EXPECT_EQ(apply({{"StringResources", "EMPTY"}}).attributes, "");
  EXPECT_EQ(apply({{"StringResources", "MISSING"}}).attributes, "");
  // A missing resource constant still has its name stored in StringResourcesConst.
  EXPECT_EQ(apply({{"StringResources", "MISSING"}}).consts, "MISSING|");
  // An empty permission list needs no reasons.
  Outcome none = apply({{"Permissions", "NONE"}});
  EXPECT_EQ(none.error, "");
  EXPECT_EQ(none.attributes, "Permissions=;");
  // With no records at all, both constant names stay empty.
  EXPECT_EQ(apply({}).consts, "|");
}

TEST(FunctionResources, Errors) {
  struct Case {
    std::vector<Attribute> records;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{{"Permissions", "PERMS"}, {"Permissions", "PERMS"}}, "kestrion_permissions may only be applied once to a function"},
      // The count comes first, before any constant is read.
      {{{"Permissions", "MISSING"}, {"Permissions", "PERMS"}}, "kestrion_permissions may only be applied once to a function"},
      {{{"Permissions", "MISSING"}}, "Permissions constant 'MISSING' was not found"},
      {{{"Permissions", "PERMS"}}, "Permission 'read' required by function 'snap' must have a non-empty reason in the function StringResources"},
      {{{"Permissions", "PERMS"}, {"StringResources", "MISSING"}},
       "Permission 'read' required by function 'snap' must have a non-empty reason in the function StringResources"},
      // Reasons are trimmed; a key without a text has none.
      {{{"Permissions", "BLANK"}, {"StringResources", "STRINGS"}},
       "Permission 'blank' required by function 'snap' must have a non-empty reason in the function StringResources"},
      {{{"Permissions", "BARE"}, {"StringResources", "STRINGS"}},
       "Permission 'bare' required by function 'snap' must have a non-empty reason in the function StringResources"},
      {{{"Permissions", "UNKNOWN"}, {"StringResources", "STRINGS"}},
       "Permission 'delete' required by function 'snap' must have a non-empty reason in the function StringResources"},
  };
  // The first record's value is printed to tell apart cases that expect the same message.
  for (const Case& c : cases) EXPECT_EQ(apply(c.records).error, c.error) << c.records.front().Value;
}

}  // namespace
