// FormattedText: the host of a marked node, and whether a marked node can be reached from a root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/rules/formatted_text.h"
#include "../../entries.h"

namespace {

using entries::node;
using entries::number;
using entries::ref;

// A null status maps to the empty string, so a pass compares equal to an expected "".
std::string message(const Status& status) { return status ? status->message : ""; }

TEST(FormattedText, Hosts) {
  // Again aliases Text, so a ref to it reaches a String host in two steps. Count is a u8 Number,
  // and a ref to the undefined Nowhere also fails the host rule.
  const std::vector<TypeEntry> types = {node("Text", "String"), ref("Again", "Text"), number("Count", "u8")};
  struct Case {
    TypeEntry node;
    std::string error;
  } cases[] = {
      {node("body", "String", {{"FormattedText", "true"}}), ""},
      {node("raw", "Bytes", {{"FormattedText", "true"}}), ""},
      {ref("aliased", "Again", {{"FormattedText", "true"}}), ""},
      {ref("count", "Count", {{"FormattedText", "true"}}), "FormattedText on 'count' requires a String or Bytes host type"},
      {ref("missing", "Nowhere", {{"FormattedText", "true"}}), "FormattedText on 'missing' requires a String or Bytes host type"},
      {node("body", "String", {{"FormattedText", "yes"}}), "FormattedText on 'body' must be the marker value true"},
      {node("body", "String", {{"FormattedText", "true"}, {"FormattedText", "true"}}),
       "FormattedText on 'body' must be the marker value true"},
      // Only own records count: a reference to a marked type is judged where that type is defined.
      {node("Page", "Table", {}, {ref("text", "Text"), node("lines", "List", {}, {number("", "u8", {{"FormattedText", "true"}})})}),
       "FormattedText on '' requires a String or Bytes host type"},
  };
  // Each case is the only root handed to check_formatted_text_host. The last case shows the error
  // surfacing from a nested list element.
  for (const Case& c : cases) EXPECT_EQ(message(check_formatted_text_host(types, {c.node})), c.error) << c.node.NativeName;
}

TEST(FormattedText, ReachabilityFollowsChildrenAndReferences) {
  // Page holds the marked body, and Book reaches Page through its pages list while also referring
  // to itself. Plain refers only to itself and carries no mark, and Chapter aliases Book.
  const std::vector<TypeEntry> types = {
      node("Page", "Table", {}, {node("title", "String"), node("body", "String", {{"FormattedText", "true"}})}),
      node("Book", "Table", {}, {ref("next", "Book"), node("pages", "List", {}, {ref("", "Page")})}),
      node("Plain", "Table", {}, {ref("self", "Plain"), node("all", "List", {}, {ref("", "Plain")})}),
      ref("Chapter", "Book"),
  };
  // From a ref to Chapter, the search passes the alias into Book, then enters the pages list to
  // Page and reports body. Book's self-reference does not stop it.
  EXPECT_EQ(message(check_formatted_text_unreachable(types, ref("book", "Chapter"))),
            "FormattedText on 'body' cannot be reachable from runtime input or persistent data");
  // Plain's two cycles, through self and through its list, end without finding any mark.
  EXPECT_EQ(message(check_formatted_text_unreachable(types, types[2])), "");
  // A marked root is reported itself, before any descent.
  EXPECT_EQ(message(check_formatted_text_unreachable(types, node("root", "String", {{"FormattedText", "true"}}))),
            "FormattedText on 'root' cannot be reachable from runtime input or persistent data");
}

TEST(FormattedText, ReachabilityNamesTheFirstMarkedNodeInDepthFirstOrder) {
  // L0 .. L59 each refer twice to the next; the search must neither walk every chain nor lose
  // the order: `early` lies below the first field of L59, `late` after it.
  std::vector<TypeEntry> types;
  // Each of L0 to L58 refers twice to the next, so 2^59 chains lead to L59. A search that followed
  // every chain would not finish.
  for (int i = 0; i < 59; ++i) {
    const std::string next = "L" + std::to_string(i + 1);
    types.push_back(node("L" + std::to_string(i), "Table", {}, {ref("left", next), ref("right", next)}));
  }
  // L59 leads back to L0 through its list, closing a cycle with no marks, so the first search
  // passes.
  types.push_back(node("L59", "Table", {}, {node("plain", "String"), node("again", "List", {}, {ref("", "L0")})}));
  EXPECT_EQ(message(check_formatted_text_unreachable(types, ref("root", "L0"))), "");

  // Inserted at the front, 'early' comes before 'late' in child order, so depth-first order must
  // name 'early' although both are marked.
  types.back().Children.insert(types.back().Children.begin(), node("first", "Table", {}, {node("early", "String", {{"FormattedText", "true"}})}));
  types.back().Children.push_back(node("late", "String", {{"FormattedText", "true"}}));
  EXPECT_EQ(message(check_formatted_text_unreachable(types, ref("root", "L0"))),
            "FormattedText on 'early' cannot be reachable from runtime input or persistent data");
}

TEST(FormattedText, SearchesFromManyRootsShareWhatTheyEntered) {
  const std::vector<TypeEntry> types = {
      node("Shared", "Table", {}, {node("name", "String"), node("all", "List", {}, {ref("", "Shared")})}),
      node("Page", "Table", {}, {ref("shared", "Shared"), node("body", "String", {{"FormattedText", "true"}})}),
  };
  const std::vector<TypeEntry> roots = {ref("first", "Shared"), ref("second", "Shared"), ref("third", "Page")};
  // One search state, built once from the types, is reused for all three roots.
  FormattedTextSearch search = start_formatted_text_search(types);
  EXPECT_EQ(message(check_formatted_text_unreachable(search, roots[0])), "");
  // The second root enters Shared again after the first already did, and still passes.
  EXPECT_EQ(message(check_formatted_text_unreachable(search, roots[1])), "");
  // Page passes through the shared type entered before and still finds its own field after it.
  EXPECT_EQ(message(check_formatted_text_unreachable(search, roots[2])),
            "FormattedText on 'body' cannot be reachable from runtime input or persistent data");
}

}  // namespace
