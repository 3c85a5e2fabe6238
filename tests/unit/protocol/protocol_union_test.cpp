// The rules between the variants of a union: cacheable messages and follow-up messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "protocol/protocol_union.h"

namespace {

TEST(FollowUpNames, SplitTrimAndDropEmptyPieces) {
  struct Case {
    std::string value;
    std::vector<std::string_view> names;
  };
  const std::vector<Case> cases = {
      {"A", {"A"}},
      {"A,B", {"A", "B"}},
      {"A, ,B", {"A", "B"}},
      {" A ,\tB\n", {"A", "B"}},
      {"", {}},
      {",", {}},
      {" , ,", {}},
      {",A,", {"A"}},
      {"A,A", {"A", "A"}},
      // Unicode White_Space is trimmed (U+3000 ideographic space, U+00A0 no-break space).
      {"\u3000A\u00a0,B", {"A", "B"}},
      // Only the ends are trimmed: a name with inner space is one name.
      {"A B", {"A B"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_follow_up_names(c.value), c.names) << "value: " << c.value;
}

TypeEntry variant(std::string name, AttributeList attributes) {
  TypeEntry v;
  v.NativeName = std::move(name);
  v.Type = "Nil";
  v.BuiltinType = true;
  v.Attributes = std::move(attributes);
  return v;
}

std::string check(const std::vector<TypeEntry>& variants) {
  Status failed = check_union_variants("Proto", variants);
  return failed ? failed->message : "";
}

const Attribute kRequest{"Request", "true"};
const Attribute kResponse{"Response", "true"};
const Attribute kSubscriptionRequest{"SubscriptionRequest", "true"};
const Attribute kSubscriptionData{"SubscriptionData", "true"};
const Attribute kCacheable{"Cacheable", "true"};

TEST(UnionVariants, CacheableMessagesAreRequests) {
  struct Case {
    AttributeList records;
    std::string error;
  };
  const std::string refused = "Variant V in union Proto is marked Cacheable but is not a Request or SubscriptionRequest";
  const std::vector<Case> cases = {
      {{kCacheable, kRequest}, ""},
      {{kSubscriptionRequest, kCacheable}, ""},
      {{kCacheable, kRequest, kResponse}, ""},
      {{kCacheable}, refused},
      {{kCacheable, kResponse}, refused},
      {{kCacheable, kSubscriptionData}, refused},
      {{kRequest}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(check({variant("V", c.records)}), c.error);
}

TEST(UnionVariants, FollowUpTargetsExistAndHaveTheRole) {
  struct Case {
    AttributeList records;  // of variant V; the union also holds Req (Request), Resp (Response),
                            // Sub (SubscriptionRequest) and Data (SubscriptionData)
    std::string error;
  };
  const std::vector<Case> cases = {
      {{{"NextResponse", "Resp"}}, ""},
      {{{"NextRequest", "Req"}}, ""},
      {{{"NextResponse", "Resp, ,Resp,"}}, ""},
      {{{"NextResponse", " , "}}, ""},
      {{{"NextResponse", ""}}, ""},
      {{{"NextResponse", "Missing"}}, "NextResponse target Missing in variant V of union Proto does not exist"},
      {{{"NextResponse", "Req"}}, "NextResponse target Req in variant V of union Proto is not a Response"},
      {{{"NextResponse", "Data"}}, "NextResponse target Data in variant V of union Proto is not a Response"},
      {{{"NextRequest", "Missing"}}, "NextRequest target Missing in variant V of union Proto does not exist"},
      {{{"NextRequest", "Resp"}}, "NextRequest target Resp in variant V of union Proto is not a Request"},
      // A subscription request is no request.
      {{{"NextRequest", "Sub"}}, "NextRequest target Sub in variant V of union Proto is not a Request"},
      // Names are compared exactly, after trimming.
      {{{"NextRequest", "req"}}, "NextRequest target req in variant V of union Proto does not exist"},
      // The first failing target gives the message.
      {{{"NextResponse", "Resp,Req,Missing"}}, "NextResponse target Req in variant V of union Proto is not a Response"},
      {{{"NextResponse", "Missing,Req"}}, "NextResponse target Missing in variant V of union Proto does not exist"},
      // Responses are checked before requests, and only the first record of a name counts.
      {{{"NextRequest", "Missing"}, {"NextResponse", "Req"}},
       "NextResponse target Req in variant V of union Proto is not a Response"},
      {{{"NextResponse", "Resp"}, {"NextResponse", "Missing"}}, ""},
      // The cacheable rule comes first.
      {{kCacheable, {"NextResponse", "Missing"}},
       "Variant V in union Proto is marked Cacheable but is not a Request or SubscriptionRequest"},
      // A variant may name itself when it has the role.
      {{kRequest, {"NextRequest", "V"}}, ""},
      {{{"NextRequest", "V"}}, "NextRequest target V in variant V of union Proto is not a Request"},
  };
  for (const Case& c : cases) {
    const std::vector<TypeEntry> variants = {variant("Req", {kRequest}), variant("Resp", {kResponse}),
                                             variant("V", c.records), variant("Sub", {kSubscriptionRequest}),
                                             variant("Data", {kSubscriptionData})};
    EXPECT_EQ(check(variants), c.error) << c.records.front().Name << " = " << c.records.front().Value;
  }
}

TEST(UnionVariants, OwnRecordsOnlyAndVariantsInOrder) {
  // A target's role among its children's records does not count.
  TypeEntry table = variant("T", {});
  table.Type = "Table";
  table.Children.push_back(variant("inner", {kResponse}));
  EXPECT_EQ(check({variant("V", {{"NextResponse", "T"}}), table}),
            "NextResponse target T in variant V of union Proto is not a Response");

  // Every rule of the first variant runs before the next variant's.
  EXPECT_EQ(check({variant("A", {{"NextRequest", "Missing"}}), variant("B", {kCacheable})}),
            "NextRequest target Missing in variant A of union Proto does not exist");
  EXPECT_EQ(check({variant("A", {kCacheable}), variant("B", {{"NextRequest", "Missing"}})}),
            "Variant A in union Proto is marked Cacheable but is not a Request or SubscriptionRequest");
  // The first variant of a name is the target.
  EXPECT_EQ(check({variant("V", {{"NextResponse", "D"}}), variant("D", {}), variant("D", {kResponse})}),
            "NextResponse target D in variant V of union Proto is not a Response");
}

}  // namespace
