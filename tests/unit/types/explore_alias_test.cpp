// Type aliases: stored as what their target resolves to, or as an enumeration of listed values.
#include <gtest/gtest.h>

#include <string>

#include "../walk_fixture.h"

namespace {

using walk_fixture::walk;
using walk_fixture::walk_error;

TEST(ExploreAlias, ResolvedTargets) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub struct Fan { level: Percent, names: Names }

/// Percent
pub type Percent = u8;

/// Names
/// ----
/// Name
#[kestrion_read_only]
pub type Names = Vec<String>;

#[kestrion_hidden]
pub type Other = Fan;
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->type("Fan"), "Fan:Table{level:@Percent names:@Names}");
  EXPECT_EQ(w->type("Percent"), "Percent:Number[NumberType=u8,NumberMin=0,NumberMax=255,NumberStep=1]<u8>");
  EXPECT_EQ(w->entry("Percent")->DisplayName, "Percent");
  EXPECT_EQ(w->type("Names"), "Names:List[ReadOnly=true]<Vec < String >>{:String<String>}");
  EXPECT_EQ(w->entry("Names")->DisplayName, "Names");
  EXPECT_EQ(w->entry("Names")->Children[0].DisplayName, "Name");
  // An alias of a struct is stored as a reference to it, carrying the alias's records.
  EXPECT_EQ(w->type("Other"), "Other:@Fan[Hidden=true]");
  EXPECT_EQ(w->type_names(), (std::vector<std::string>{"Fan", "Percent", "Names", "Other"}));
}

TEST(ExploreAlias, EnumValuesMakeAnEnumeration) {
  auto w = walk(R"(
/// Mode
#[kestrion_enum("auto", "manual")]
pub type Mode = Undefined;

#[kestrion_enum(values = [])]
pub type Empty = u8;
)");
  ASSERT_EQ(w->error, "");
  // The target is not resolved, so an undefined target does no harm. The walk drops the
  // "EnumValues" records once the enumeration defaults are translated.
  EXPECT_EQ(w->type("Mode"), "Mode:Enumeration{auto:Number[Fixed=0] manual:Number[Fixed=1]}");
  EXPECT_EQ(w->entry("Mode")->DisplayName, "Mode");
  EXPECT_EQ(w->type("Empty"), "Empty:Enumeration");
  EXPECT_EQ(w->log, (std::vector<std::string>{"Found type alias: Mode", "Found type alias: Empty", w->log.back()}));
}

TEST(ExploreAlias, AliasReachedAgainThroughAStructIsNoCycle) {
  auto w = walk(R"(
#[kestrion_read_only]
pub type Group = Vec<Member>;
#[derive(KestrionAvroDecode)]
pub struct Member { group: Group }
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->type("Group"), "Group:List[ReadOnly=true]<Vec < Member >>{:@Member}");
  EXPECT_EQ(w->type("Member"), "Member:Table{group:@Group}");
}

TEST(ExploreAlias, Errors) {
  struct Case {
    std::string source;
    std::string error;
  };
  const Case cases[] = {
      {"#[kestrion_hidden] pub(crate) type A = u8;", "Type alias A is not public"},
      {"#[kestrion_hidden] pub type A = &str;", "Invalid type A"},
      {"#[kestrion_data_schema(U)] pub type A = u8;", "FunctionDataSchema attribute can only be set on a function node"},
      {"#[kestrion_data_schema(U)] #[kestrion_enum(a)] pub type A = u8;",
       "FunctionDataSchema attribute can only be set on a function node"},
      {"#[kestrion_size(max = 2)] pub type A = u8;",
       "Attribute kestrion_size can only be applied to List, String, or Bytes fields, but found type Number"},
      // Rust refuses aliases that expand into themselves; so does the walk, instead of recursing.
      {"#[kestrion_hidden] pub type A = Option<Box<A>>;", "Type alias A refers to itself"},
      {"#[kestrion_hidden] pub type A = B;\npub type B = Vec<A>;", "Type alias A refers to itself"},
  };
  for (const Case& c : cases) EXPECT_EQ(walk_error(c.source), c.error) << c.source;
}

}  // namespace
