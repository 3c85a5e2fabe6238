// Path texts: joining, parents, components, extensions, containment and the quoted form of log lines.
#include "foreign/path_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foreign/crate_filter.h"
#include "platform/files.h"

namespace {

TEST(PathNames, JoinAndParent) {
  const std::string s(1, platform::preferred_separator());  // '/', or '\\' on Windows
  // A relative second part is joined with the preferred separator and kept as written, '..'
  // included.
  EXPECT_EQ(join_path("/a/b", "../c"), "/a/b" + s + "../c");
  // No separator is added when the first part already ends in one.
  EXPECT_EQ(join_path("/a/b/", "c"), "/a/b/c");
  // An absolute second part replaces the first.
  EXPECT_EQ(join_path("/a/b", "/abs"), "/abs");
  EXPECT_EQ(join_path("", "Cargo.toml"), "Cargo.toml");

  // Only the root and the empty path have no parent; a bare name has the empty parent, repeated
  // slashes collapse and a trailing slash is ignored.
  const std::vector<std::pair<std::string, std::optional<std::string>>> parents = {
      {"src/lib.rs", "src"}, {"lib.rs", ""},   {"/lib.rs", "/"},     {"/", std::nullopt},
      {"", std::nullopt},    {"a//b", "a"},    {"a/b/", "a"},        {"/a", "/"},
  };
  for (const auto& [path, parent] : parents) EXPECT_EQ(parent_path(path), parent) << path;
}

TEST(PathNames, ComponentsExtensionsAndContainment) {
  // Empty components and '.' are dropped.
  EXPECT_EQ(path_components("/a//b/./c.rs"), (std::vector<std::string_view>{"a", "b", "c.rs"}));
  // Backslashes separate too, and the drive prefix stays a component of its own.
  EXPECT_EQ(path_components("C:\\x\\y"), (std::vector<std::string_view>{"C:", "x", "y"}));

  for (const char* name : {"a.rs", "a.b.rs", "x.y.rs"}) EXPECT_TRUE(has_rs_extension(name)) << name;
  // The match is case-sensitive and needs a stem before '.rs' at the very end.
  for (const char* name : {".rs", "a.RS", "a.rs.txt", "rs", "a.", "a.rsx"}) EXPECT_FALSE(has_rs_extension(name)) << name;

  EXPECT_TRUE(is_inside("/p/app/src/lib.rs", "/p/app"));
  EXPECT_TRUE(is_inside("/p/app", "/p/app"));
  // Containment goes by whole components, not by text prefix.
  EXPECT_FALSE(is_inside("/p/apple/src/lib.rs", "/p/app"));
  EXPECT_FALSE(is_inside("/p", "/p/app"));
}

TEST(PathNames, QuotedForm) {
  EXPECT_EQ(quoted_path("src/lib.rs"), "\"src/lib.rs\"");
  EXPECT_EQ(quoted_path("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(quoted_path("t\tn\nr\rz" + std::string(1, '\0') + "e\x1b" + "d\x7f"),
            "\"t\\tn\\nr\\rz\\0e\\u{1b}d\\u{7f}\"");
  // Valid UTF-8 passes through, while a byte outside it is written as \xff.
  EXPECT_EQ(quoted_path("caf\xc3\xa9/\xff.rs"), "\"caf\xc3\xa9/\\xff.rs\"");
}

TEST(CrateFilter, DirectoryNamesWithoutVersions) {
  struct Case {
    const char* path;
    const char* crate;
    bool belongs;
  };
  // Hyphens and underscores match each other, and a '-0.3.1' or '-1.0.0-rc1' suffix is dropped
  // from a directory name while '-x1' stays part of it.
  const Case cases[] = {
      {"/reg/src/idx/unit-conv-0.3.1/src/lib.rs", "unit_conv", true},
      {"/reg/src/idx/unit_conv-0.3.1/src/lib.rs", "unit-conv", true},
      {"/p/other-crate/src/lib.rs", "other_crate", true},
      {"/p/other_crate.rs", "other_crate", false},    // the file's own name keeps its extension
      {"/p/src/other_crate", "other_crate", true},    // a file's own name counts
      {"/p/unit-conv-x1/src/lib.rs", "unit_conv", false},
      {"/p/unit-conv-x1/src/lib.rs", "unit_conv_x1", true},
      {"/p/serde-1.0.0-rc1/lib.rs", "serde", true},
      {"/p/unit-convert/lib.rs", "unit_conv", false},
      {"C:\\cache\\unit-conv-0.3.1\\src\\lib.rs", "unit_conv", true},
  };
  for (const Case& c : cases) EXPECT_EQ(belongs_to_crate(c.path, c.crate), c.belongs) << c.path << " " << c.crate;

  // Only the registry's src tree counts, not a git checkout under .cargo.
  EXPECT_TRUE(in_registry_cache("/h/.cargo/registry/src/idx/a-1/lib.rs"));
  EXPECT_TRUE(in_registry_cache("C:\\h\\.cargo\\registry\\src\\idx\\a-1\\lib.rs"));
  EXPECT_FALSE(in_registry_cache("/h/.cargo/git/checkouts/a-1/abc/lib.rs"));
}

}  // namespace
