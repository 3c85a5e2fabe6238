// The four line readers over manifest and lock texts, and the crate name of a project on disk.
#include "foreign/manifest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "temp_tree.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

namespace {

struct NameCase {
  std::string manifest;
  std::optional<std::string> package;  // read_package_name
  std::optional<std::string> crate;    // read_crate_name
};

TEST(Manifest, PackageAndCrateNames) {
  const std::vector<NameCase> cases = {
      {"[package]\nname = \"my-app\"\n", "my-app", "my_app"},
      {"[[package]]\nname = 'quoted'\n", "quoted", "quoted"},
      {"[package]\nname = \"a#b\"\n", "a", "a"},                 // the comment cut comes first
      {"[ package ]\nname = \"spaced\"\n", std::nullopt, std::nullopt},
      {"[lib]\nname = \"core-api\"\n[package]\nname = \"my-app\"\n", "my-app", "core_api"},
      {"[package]\nname = \"my-app\"\n[lib]\nname = \"core_api\"\n", "my-app", "core_api"},
      {"[package]\nname = \"first\"\nname = \"second\"\n", "first", "second"},  // the crate name takes the last
      {"[dependencies]\nname = \"dep\"\n", std::nullopt, std::nullopt},
      {"name = \"outside\"\n[package]\nversion = \"1\"\n", std::nullopt, std::nullopt},
      {"[package]\n  name   =   \"  padded  \"  \r\n", "  padded  ", "  padded  "},  // quotes keep their spaces
      {"[package]\nnames = \"no\"\nname\n", std::nullopt, std::nullopt},
      {"[package] # the package\nname=\"\"\"x\"\"\"\n", "x", "x"},
      {"", std::nullopt, std::nullopt},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(package_name_in(c.manifest), c.package) << c.manifest;
    EXPECT_EQ(crate_name_in(c.manifest), c.crate) << c.manifest;
  }
}

TEST(Manifest, PathDependencies) {
  const std::string manifest =
      "[dependencies]\n"
      "foo = { version = \"1\", path = \"../foo\" }\n"
      "bar = { path = '../bar' }\n"
      "# baz = { path = \"../baz\" }\n"
      "qux = { path = \"unclosed }\n"
      "mixed = { path = \"../mixed' }\n"
      "noquote = { path = ../x }\n"
      "[package]\n"
      "xpath=\"any-key\" # sections are not tracked; any key holding the letters counts\n"
      "description = \"the path = 'inside'\"\n"  // a "path" inside a value counts too
      "two = { path = \"a\", other-path = \"b\" }\n";
  EXPECT_EQ(path_dependencies_in(manifest), (std::vector<std::string>{"../foo", "../bar", "any-key", "inside", "a"}));
}

TEST(Manifest, LockRecords) {
  const std::string lock =
      "version = 3\n"
      "[[package]]\n"
      "name = \"acme-units\"\n"
      "version = \"0.3.1\"\n"
      "source = \"registry+https://github.com/rust-lang/crates.io-index\"\n"
      "checksum = \"abc\"\n"
      "\n"
      "[[package]]\n"
      "name = \"no-version\"\n"
      "\n"
      "[[package]]\r\n"
      "  name = \"demo-app\"\r\n"
      "  version = \"0.1.0\"\r\n"
      "dependencies = [\n \"acme-units\",\n]\n";
  std::vector<LockPackage> records = lock_packages_in(lock);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "acme-units");
  EXPECT_EQ(records[0].version, "0.3.1");
  EXPECT_EQ(records[0].source, "registry+https://github.com/rust-lang/crates.io-index");
  EXPECT_EQ(records[1].name, "demo-app");
  EXPECT_EQ(records[1].version, "0.1.0");
  EXPECT_EQ(records[1].source, std::nullopt);
}

TEST(Manifest, FilesThatCannotBeReadYieldNothing) {
  temp_tree::TempTree tree;
  tree.file("bad/Cargo.toml", "[package]\nname = \"\xff\"\n");
  tree.directory("dir/Cargo.toml");
  EXPECT_EQ(read_package_name(tree.path("bad/Cargo.toml")), std::nullopt);
  EXPECT_EQ(read_package_name(tree.path("dir/Cargo.toml")), std::nullopt);
  EXPECT_EQ(read_package_name(tree.path("missing/Cargo.toml")), std::nullopt);
  EXPECT_EQ(read_path_dependencies(tree.path("missing/Cargo.toml")), std::nullopt);
  EXPECT_TRUE(read_lock_packages(tree.path("dir/Cargo.toml")).empty());
}

// Each way an input file of the search in other crates can fail to be a readable text, given to
// every reader at once: Cargo.toml, Cargo.lock and a candidate source file of one project are all
// of that form. None of them is an error, and none may block: a FIFO is never opened for reading.
TEST(Manifest, EveryUnreadableFormOfEveryInputYieldsNothing) {
  enum class Form { NotUtf8, Empty, Directory, Fifo, DanglingLink, LinkLoop };
  struct FormCase {
    const char* name;
    Form form;
  };
  const std::vector<FormCase> cases = {
      {"not_utf8", Form::NotUtf8}, {"empty", Form::Empty}, {"directory", Form::Directory},
#ifndef _WIN32  // FIFOs and symbolic links (the latter need privileges there) are POSIX forms
      {"fifo", Form::Fifo},        {"dangling", Form::DanglingLink}, {"loop", Form::LinkLoop},
#endif
  };
  temp_tree::TempTree tree;
  for (const FormCase& c : cases) {
    const std::string project = c.name;
    auto make = [&](const std::string& file, const std::string& text) {
      const std::string relative = project + "/" + file;
      switch (c.form) {
        case Form::NotUtf8: tree.file(relative, text + "# \xc3\x28\n"); break;
        case Form::Empty: tree.file(relative, ""); break;
        case Form::Directory: tree.directory(relative); break;
        case Form::Fifo:
#if defined(__unix__) || defined(__APPLE__)
          tree.directory(project + "/src");
          ASSERT_EQ(mkfifo(tree.path(relative).c_str(), 0600), 0);
#endif
          break;
        case Form::DanglingLink: tree.link(relative, "missing"); break;
        case Form::LinkLoop: tree.link(relative, file.substr(file.rfind('/') + 1)); break;
      }
    };
    make("Cargo.toml", "[package]\nname = \"app\"\n[dependencies]\nx = { path = \"../x\" }\n");
    make("Cargo.lock", "[[package]]\nname = \"x\"\nversion = \"1.0.0\"\nsource = \"registry+x\"\n");
    make("src/lib.rs", "pub struct Gauge;\n");
#if !defined(__unix__) && !defined(__APPLE__)
    if (c.form == Form::Fifo) continue;
#endif
    SCOPED_TRACE(c.name);
    const bool empty = c.form == Form::Empty;
    EXPECT_EQ(read_package_name(tree.path(project + "/Cargo.toml")), std::nullopt);
    EXPECT_EQ(read_crate_name(tree.path(project + "/src/lib.rs")), std::nullopt);
    // An empty manifest is read and holds no entry; the others are not read at all.
    EXPECT_EQ(read_path_dependencies(tree.path(project + "/Cargo.toml")),
              empty ? std::optional<std::vector<std::string>>(std::vector<std::string>{}) : std::nullopt);
    EXPECT_TRUE(read_lock_packages(tree.path(project + "/Cargo.lock")).empty());
    EXPECT_EQ(platform::read_text_file(tree.path(project + "/src/lib.rs")),
              empty ? std::optional<std::string>("") : std::nullopt);
  }
}

TEST(Manifest, CrateNameOfTheNearestManifestOnly) {
  temp_tree::TempTree tree;
  tree.file("Cargo.toml", "[package]\nname = \"outer-app\"\n");
  tree.file("inner/Cargo.toml", "[workspace]\n");
  tree.file("inner/src/lib.rs");
  tree.file("other/src/lib.rs");
  tree.directory("unreadable/Cargo.toml");  // a directory entry named Cargo.toml stops the search
  tree.file("unreadable/src/lib.rs");
  EXPECT_EQ(read_crate_name(tree.path("inner/src/lib.rs")), std::nullopt);
  EXPECT_EQ(read_crate_name(tree.path("other/src/lib.rs")), "outer_app");
  EXPECT_EQ(read_crate_name(tree.path("unreadable/src/lib.rs")), std::nullopt);
}

}  // namespace
