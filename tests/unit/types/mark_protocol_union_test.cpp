// The types an endpoint names with `kestrion_endpoint_schema` become protocol unions.
#include <gtest/gtest.h>

#include <string>

#include "../walk_fixture.h"
#include "model/record_names.h"
#include "types/mark_protocol_union.h"

namespace {

using walk_fixture::walk;
using walk_fixture::walk_error;

bool is_protocol(const TypeEntry* entry) {
  return entry != nullptr && has_attribute(entry->Attributes, record::KestrionProtocol);
}

TEST(MarkProtocolUnion, EndpointsMarkTheEnumTheyName) {
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    pub control: KestrionEndpoint,
    #[kestrion_endpoint_schema("Events")]
    pub events: Option<KestrionEndpoint>,
}

#[derive(KestrionAvroDecode)]
pub enum Commands { #[kestrion_request] Get(u8) }

#[derive(KestrionAvroDecode)]
pub enum Events { #[kestrion_subscription_data] Changed(u8) }

#[derive(KestrionAvroDecode)]
pub enum Unnamed { A(u8) }

pub fn serve(#[kestrion_endpoint_schema(Replies)] server: KestrionEndpoint) {}

#[derive(KestrionAvroDecode)]
pub enum Replies { #[kestrion_response] Ok(u8) }
)");
  ASSERT_EQ(w->error, "");
  EXPECT_TRUE(is_protocol(w->entry("Commands")));
  EXPECT_TRUE(is_protocol(w->entry("Events")));
  EXPECT_TRUE(is_protocol(w->entry("Replies")));
  EXPECT_FALSE(is_protocol(w->entry("Unnamed")));
  EXPECT_FALSE(is_protocol(w->entry("Fan")));
  // Marked once however often it is named; the mark follows the enum's own records.
  EXPECT_EQ(w->type("Commands"), "Commands:Union[KestrionProtocol=true]{Get:Number[NumberType=u8,NumberMin=0,"
                                 "NumberMax=255,NumberStep=1,Request=true]<u8>}");
}

TEST(MarkProtocolUnion, NamingExploresTheType) {
  // The endpoint comes first: naming the enum explores it there, and the walk then finds it registered.
  auto w = walk(R"(
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    #[kestrion_endpoint_schema(Commands)]
    pub control: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Commands { #[kestrion_request] Get(u8) }
)");
  ASSERT_EQ(w->error, "");
  EXPECT_EQ(w->log[0], "Found struct: Fan");
  EXPECT_EQ(w->log[3], "Found enum: Commands");
  EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "Found enum: Commands"), 1);
  EXPECT_EQ(w->type("Commands"), "Commands:Union[KestrionProtocol=true]{Get:Number[NumberType=u8,NumberMin=0,"
                                 "NumberMax=255,NumberStep=1,Request=true]<u8>}");
}

TEST(MarkProtocolUnion, ExplorationErrorsPassThrough) {
  const std::string missing = R"(
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Missing)]
    pub control: KestrionEndpoint,
}
)";
  EXPECT_EQ(walk_error(missing), "Type not defined Missing");
  // An empty name (the attribute accepts it) names no type either.
  const std::string empty = R"(
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema("")]
    pub control: KestrionEndpoint,
}
)";
  EXPECT_EQ(walk_error(empty), "Type not defined ");
  const std::string private_enum = R"(
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    pub control: KestrionEndpoint,
}
#[derive(KestrionAvroDecode)]
enum Commands { A(u8) }
)";
  EXPECT_EQ(walk_error(private_enum), "Enum Commands is not public");
  // The marking runs wherever the records are read, also on lists and bytes.
  const std::string on_list = R"(
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Missing)]
    pub control: Vec<KestrionEndpoint>,
}
)";
  EXPECT_EQ(walk_error(on_list), "Type not defined Missing");
}

// A registry holding types of one name published by different packages: only those published
// like the explored type are marked.
TEST(MarkProtocolUnion, MarksTypesOfTheExploredPublisherOnly) {
  syntax::ParsedFile file;
  ASSERT_FALSE(syntax::parse_file("", file));
  auto published = [](std::string package) {
    TypeEntry type = make_builtin_entry(0, "Union");
    type.NativeName = "Commands";
    if (!package.empty()) add_attribute(type.Attributes, record::FullyQualifiedName, package + ":Commands");
    return type;
  };
  WalkContext context;
  context.registry.insert_or_assign("Commands", published("pkg_a"));
  context.registry.insert_or_assign("pkg_a::Commands", published("pkg_a"));
  context.registry.insert_or_assign("pkg_b::Commands", published("pkg_b"));
  context.registry.insert_or_assign("own::Commands", published(""));
  context.registry.insert_or_assign("Other", published("pkg_a"));
  context.registry.find("Other")->NativeName = "Other";

  // White space in the record's path is not part of the path.
  ASSERT_FALSE(mark_protocol_union(context, file, " pkg_a :: Commands"));
  auto marked = [&context](const std::string& key) { return is_protocol(context.registry.find(key)); };
  EXPECT_TRUE(marked("Commands"));
  EXPECT_TRUE(marked("pkg_a::Commands"));
  EXPECT_FALSE(marked("pkg_b::Commands"));
  EXPECT_FALSE(marked("own::Commands"));
  EXPECT_FALSE(marked("Other"));

  // A type with no publisher marks the types of its name that have none.
  ASSERT_FALSE(mark_protocol_union(context, file, "own::Commands"));
  EXPECT_TRUE(marked("own::Commands"));
  EXPECT_FALSE(marked("pkg_b::Commands"));
  // Marking twice leaves one record.
  ASSERT_FALSE(mark_protocol_union(context, file, "own::Commands"));
  const AttributeList& records = context.registry.find("own::Commands")->Attributes;
  EXPECT_EQ(std::count_if(records.begin(), records.end(),
                          [](const Attribute& a) { return a.Name == record::KestrionProtocol; }),
            1);
}

}  // namespace
