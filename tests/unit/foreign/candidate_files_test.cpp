// The candidate walk over trees on disk: the project with its members and path dependencies, the
// cached registry and git packages of the lock file, links, cycles and entries that are neither
// files nor directories.
#include "foreign/candidate_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

#include "../walk_fixture.h"
#include "foreign/path_names.h"
#include "temp_tree.h"

namespace {

using temp_tree::TempTree;

// Holds the walk result together with the debug lines logged during it, so each test can check
// files, crates and trace.
struct Walked {
  CandidateFiles candidates;
  std::vector<std::string> log;

  std::vector<std::string> sorted_files() const {
    std::vector<std::string> files = candidates.files;
    std::sort(files.begin(), files.end());
    return files;
  }
  std::string package_of(const std::string& file) const {
    const std::string* crate = find_candidate_crate(candidates, file);
    return crate == nullptr ? "<none>" : *crate;
  }
  // Index of the first occurrence, or files.size() when the file is absent.
  std::size_t position(const std::string& file) const {
    return static_cast<std::size_t>(std::find(candidates.files.begin(), candidates.files.end(), file) -
                                    candidates.files.begin());
  }
  bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

Walked walk(const std::optional<std::string>& entry, const CacheHomes& homes = {}) {
  // Created before the walk so every line that collect_candidate_files logs is captured.
  walk_fixture::LogCapture capture;
  Walked walked{collect_candidate_files(entry, homes), {}};
  walked.log = std::move(capture.lines);
  return walked;
}

// Without a Cargo.toml above the entry there is no project root and nothing is listed; the log
// still names the entry and the zero total, and with no entry only the total.
TEST(CandidateFiles, NoProjectRootGivesAnEmptyList) {
  TempTree tree;
  tree.file("src/lib.rs", "pub struct A;");
  Walked walked = walk(tree.path("src/lib.rs"));
  EXPECT_TRUE(walked.candidates.files.empty());
  EXPECT_EQ(walked.log, (std::vector<std::string>{
                            "[DEBUG] populate_candidate_files: entry_path_str = " + quoted_path(tree.path("src/lib.rs")),
                            "[DEBUG] populate_candidate_files: total candidate files = 0"}));

  Walked without_entry = walk(std::nullopt);
  EXPECT_EQ(without_entry.log, (std::vector<std::string>{"[DEBUG] populate_candidate_files: total candidate files = 0"}));
}

TEST(CandidateFiles, ProjectMembersPathDependenciesAndLinks) {
#ifdef _WIN32
  GTEST_SKIP() << "the tree holds symbolic links, which Windows makes only with privileges";
#endif
  TempTree tree;
  // app has a [workspace] section but no package name, so its own files get the crate "local"; the
  // notes path dependency points at a file and is dropped.
  tree.file("app/Cargo.toml",
            "[workspace]\n[dependencies]\nshared = { path = \"../shared\" }\nnotes = { path = \"notes.txt\" }\n");
  tree.file("app/notes.txt");
  tree.file("app/src/lib.rs");
  // This file is left out of the list, as are those under target and .git below.
  tree.file("app/src/README.RS");
  tree.file("app/target/debug/build.rs");
  tree.file("app/.git/hooks/hook.rs");
  tree.file("app/.\xff/odd.rs");  // a name that is not UTF-8 counts as empty: walked
  // A member with its own package manifest gives its files, at any depth, its own crate name.
  tree.file("app/member/Cargo.toml", "[package]\nname = \"member-crate\"\n");
  tree.file("app/member/src/m.rs");
  tree.file("app/member/deep/d.rs");
  tree.file("shared/Cargo.toml", "[package]\nname = \"shared-lib\"\n[dependencies]\napp = { path = \"../app\" }\n");
  tree.file("shared/src/s.rs");
  tree.link("app/member/up", "..");            // a link cycle inside the project
  tree.link("app/linked.rs", "../shared/src/s.rs");  // a link to a file is a file
  // Neither the dangling link nor the FIFO below appears in the list.
  tree.link("app/dangling.rs", "nowhere.rs");
#if defined(__unix__) || defined(__APPLE__)
  ASSERT_EQ(mkfifo(tree.path("app/src/pipe.rs").c_str(), 0600), 0);
#endif

  Walked walked = walk(tree.path("app/src/lib.rs"));
  // The dependency path is kept as joined from the manifest, not normalized, so the expected names
  // are joined the same way.
  const std::string shared = join_path(tree.path("app"), "../shared");
  EXPECT_EQ(walked.sorted_files(),
            (std::vector<std::string>{join_path(join_path(shared, "src"), "s.rs"), tree.path("app/.\xff/odd.rs"), tree.path("app/linked.rs"),
                                      tree.path("app/member/deep/d.rs"), tree.path("app/member/src/m.rs"),
                                      tree.path("app/src/lib.rs")}));
  EXPECT_EQ(walked.package_of(tree.path("app/src/lib.rs")), "local");
  EXPECT_EQ(walked.package_of(tree.path("app/linked.rs")), "local");
  EXPECT_EQ(walked.package_of(tree.path("app/member/src/m.rs")), "member-crate");
  EXPECT_EQ(walked.package_of(tree.path("app/member/deep/d.rs")), "member-crate");
  EXPECT_EQ(walked.package_of(join_path(join_path(shared, "src"), "s.rs")), "shared-lib");
  // The path dependency, pushed last, is walked before the project's subdirectories.
  EXPECT_LT(walked.position(join_path(join_path(shared, "src"), "s.rs")), walked.position(tree.path("app/src/lib.rs")));

  EXPECT_TRUE(walked.logged("[DEBUG] populate_candidate_files: project_root = " + quoted_path(tree.path("app"))));
  EXPECT_TRUE(walked.logged("[DEBUG] get_path_dependencies: found path entry = \"notes.txt\", absolute path = " +
                            quoted_path(tree.path("app/notes.txt"))));
  EXPECT_TRUE(walked.logged("[DEBUG] get_path_dependencies: path " + quoted_path(tree.path("app/notes.txt")) +
                            " is not a directory"));
  EXPECT_TRUE(walked.logged("[DEBUG] populate_candidate_files: Cargo.toml in " + quoted_path(tree.path("app")) +
                            " has path dependencies = [" + quoted_path(shared) + "]"));
  // shared points back at app through shared/../app, yet the directory count below shows app is
  // not visited again, nor is member/up followed around its cycle.
  EXPECT_TRUE(walked.logged("[DEBUG] populate_candidate_files: Cargo.toml in " + quoted_path(shared) +
                            " has path dependencies = [" + quoted_path(join_path(shared, "../app")) + "]"));
  EXPECT_EQ(std::count_if(walked.log.begin(), walked.log.end(),
                          [](const std::string& line) { return line.find("visiting directory") != std::string::npos; }),
            8);  // app, shared, shared/src, .\xff, member, member/deep, member/src, src; nothing twice
  EXPECT_EQ(walked.log.back(), "[DEBUG] populate_candidate_files: total candidate files = 6");
}

TEST(CandidateFiles, UnreadableManifestStillListsItsDirectory) {
  TempTree tree;
  tree.directory("app/Cargo.toml");  // an entry of that name marks the root, but cannot be read
  tree.file("app/src/lib.rs");
  // The unreadable manifest yields an empty dependency list, and the project's files are still
  // walked under "local".
  Walked walked = walk(tree.path("app/src/lib.rs"));
  EXPECT_EQ(walked.sorted_files(), (std::vector<std::string>{tree.path("app/src/lib.rs")}));
  EXPECT_EQ(walked.package_of(tree.path("app/src/lib.rs")), "local");
  const std::string manifest = quoted_path(tree.path("app/Cargo.toml"));
  EXPECT_TRUE(walked.logged("[DEBUG] get_path_dependencies: failed to read " + manifest));
  EXPECT_TRUE(walked.logged("[DEBUG] populate_candidate_files: Cargo.toml in " + quoted_path(tree.path("app")) +
                            " has path dependencies = []"));
}

TEST(CandidateFiles, CachedPackagesInLockOrder) {
#ifdef _WIN32
  GTEST_SKIP() << "the tree holds symbolic links, which Windows makes only with privileges";
#endif
  TempTree tree;
  tree.file("app/Cargo.toml", "[package]\nname = \"demo\"\n");
  tree.file("app/src/lib.rs");
  // Of the five lock records only git-b and reg-a lead to listed files: no-hash has no commit
  // after '#', sparse-c has a sparse source although idx2 holds a copy, and demo has no source.
  tree.file("app/Cargo.lock",
            "[[package]]\nname = \"git-b\"\nversion = \"0.1.0\"\n"
            "source = \"git+https://host/owner/b-repo.git#abcdef123\"\n"
            "[[package]]\nname = \"reg-a\"\nversion = \"1.0.0\"\n"
            "source = \"registry+https://github.com/rust-lang/crates.io-index\"\n"
            "[[package]]\nname = \"no-hash\"\nversion = \"1.0.0\"\nsource = \"git+https://host/owner/no-hash.git\"\n"
            "[[package]]\nname = \"sparse-c\"\nversion = \"1.0.0\"\nsource = \"sparse+https://index.example/\"\n"
            "[[package]]\nname = \"demo\"\nversion = \"0.1.0\"\n");
  // Two registries each hold a copy of reg-a; one of them has a link cycle and a target directory.
  tree.file("cargo/registry/src/idx1/reg-a-1.0.0/src/a.rs");
  // Left out like a project's target directory, while the again link back to the package root is
  // not followed.
  tree.file("cargo/registry/src/idx1/reg-a-1.0.0/target/t.rs");
  tree.link("cargo/registry/src/idx1/reg-a-1.0.0/src/again", "..");
  // reg-a is walked in both registry copies, each file under "reg-a".
  tree.file("cargo/registry/src/idx2/reg-a-1.0.0/lib.rs");
  tree.file("cargo/registry/src/idx2/sparse-c-1.0.0/lib.rs");
  // CARGO_HOME has no git checkouts: HOME's are used; HOME's registry is not, CARGO_HOME has one.
  tree.file("home/.cargo/registry/src/idx/reg-a-1.0.0/h.rs");
  // Only the checkout named b-repo followed by a dash, in the subdirectory abcdef that begins the
  // locked commit abcdef123, is walked; zzz and b-repox-1 are not.
  tree.file("home/.cargo/git/checkouts/b-repo-1234/abcdef/src/b.rs");
  tree.file("home/.cargo/git/checkouts/b-repo-1234/zzz/src/not_the_commit.rs");
  tree.file("home/.cargo/git/checkouts/b-repox-1/abcdef/not_the_repo.rs");
  tree.file("home/.cargo/git/checkouts/no-hash-1/abc/no_commit.rs");

  // The cargo home comes first and the user home second, matching the fixture's cargo and home
  // trees.
  Walked walked = walk(tree.path("app/src/lib.rs"), CacheHomes{tree.path("cargo"), tree.path("home")});
  const std::string git_file = tree.path("home/.cargo/git/checkouts/b-repo-1234/abcdef/src/b.rs");
  const std::string reg1 = tree.path("cargo/registry/src/idx1/reg-a-1.0.0/src/a.rs");
  const std::string reg2 = tree.path("cargo/registry/src/idx2/reg-a-1.0.0/lib.rs");
  EXPECT_EQ(walked.sorted_files(), (std::vector<std::string>{tree.path("app/src/lib.rs"), reg1, reg2, git_file}));
  // The project's files come before any package walk.
  EXPECT_EQ(walked.candidates.files.front(), tree.path("app/src/lib.rs"));
  EXPECT_EQ(walked.candidates.files[1], git_file);  // lock order: git-b before reg-a
  EXPECT_EQ(walked.package_of(git_file), "git-b");
  EXPECT_EQ(walked.package_of(reg1), "reg-a");
  EXPECT_EQ(walked.package_of(reg2), "reg-a");
  EXPECT_EQ(walked.package_of(tree.path("app/src/lib.rs")), "demo");
  // Package walks write no log lines.
  for (const std::string& line : walked.log) EXPECT_EQ(line.find("cargo/"), std::string::npos) << line;
}

TEST(CandidateFiles, AFileReachedTwiceBelongsToTheLastWalk) {
  TempTree tree;
  tree.file("app/Cargo.toml", "[package]\nname = \"demo\"\n");
  tree.file("app/Cargo.lock",
            "[[package]]\nname = \"reg-a\"\nversion = \"1.0.0\"\nsource = \"registry+https://x/index\"\n");
  tree.file("app/cache/registry/src/idx/reg-a-1.0.0/a.rs");  // a cargo home inside the project

  // Only a cargo home is given; the entry file does not exist, yet app/Cargo.toml still supplies
  // the project root.
  Walked walked = walk(tree.path("app/src/lib.rs"), CacheHomes{tree.path("app/cache"), std::nullopt});
  const std::string file = tree.path("app/cache/registry/src/idx/reg-a-1.0.0/a.rs");
  // The project walk and the registry walk both reach a.rs, so it is listed twice.
  EXPECT_EQ(walked.candidates.files, (std::vector<std::string>{file, file}));
  EXPECT_EQ(walked.package_of(file), "reg-a");
  // Lookup by file gives the later record, while the first list entry keeps the project's crate.
  EXPECT_EQ(candidate_crate(walked.candidates, 0), "demo");
}

}  // namespace
