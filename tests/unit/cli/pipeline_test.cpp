#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cli/envelope.h"
#include "cli/generate.h"
#include "cli/read_source_file.h"
#include "cli/terminal_style.h"
#include "model/attribute.h"
#include "platform/os_error.h"

namespace {

// The system's error codes for a missing file, a missing directory on the way to it, and a
// directory opened as a file, with the file-system root's own directory for that last case.
#ifdef _WIN32
constexpr int kNoFile = 2, kNoPath = 3;
const std::string kDirectoryFailure = platform::os_error_text(5);
#else
constexpr int kNoFile = 2, kNoPath = 2;
const std::string kDirectoryFailure = platform::os_error_text(21);
#endif

// A new file in the temporary directory holding `content`; the caller removes it.
std::string temp_file(const std::string& content) {
  static int counter = 0;
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kas_pipeline_" + std::to_string(counter++) + ".rs");
  std::ofstream(path, std::ios::binary) << content;
  return path.string();
}

}  // namespace

TEST(ReadSourceFile, FailuresUseTheOsTextInRustForm) {
#ifndef _WIN32
  EXPECT_EQ(platform::os_error_text(2), "No such file or directory (os error 2)");
#endif
  EXPECT_TRUE(platform::os_error_text(kNoFile).ends_with(" (os error 2)"));
  auto missing = read_source_file("/nonexistent/kas.rs", "/nonexistent/kas.rs");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "Failed to read file '/nonexistent/kas.rs': " + platform::os_error_text(kNoPath));
  auto directory = read_source_file(std::filesystem::temp_directory_path().string(), "shown");
  ASSERT_FALSE(directory.ok());
  EXPECT_EQ(directory.error().message, "Failed to read file 'shown': " + kDirectoryFailure);

  const std::string bad = temp_file("pub struct A;\n// \xc3\x28\n");
  auto invalid = read_source_file(bad, "bad.rs");
  std::remove(bad.c_str());
  ASSERT_FALSE(invalid.ok());
  EXPECT_EQ(invalid.error().message, "Failed to read file 'bad.rs': stream did not contain valid UTF-8");
}

#ifndef _WIN32
// The root file in each form that is not a readable regular file; none may block the run. A FIFO
// without a writer and a device are refused before anything is read.
TEST(ReadSourceFile, RootFileThatIsNoRegularFile) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kas_pipeline_forms";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "fifo.rs").c_str(), 0600), 0);
  std::filesystem::create_symlink("missing.rs", dir / "dangling.rs");
  std::filesystem::create_symlink("loop.rs", dir / "loop.rs");
  std::ofstream(dir / "empty.rs").flush();
  struct FormCase {
    std::string path;
    std::optional<std::string> failure;  // the text after "Failed to read file 'shown': "; none: read
  };
  const std::vector<FormCase> cases = {
      {(dir / "fifo.rs").string(), "not a regular file"},
      {"/dev/null", "not a regular file"},
      {(dir / "dangling.rs").string(), platform::os_error_text(ENOENT)},
      {(dir / "loop.rs").string(), platform::os_error_text(ELOOP)},
      {(dir / "empty.rs").string(), std::nullopt},
  };
  for (const FormCase& c : cases) {
    auto result = read_source_file(c.path, "shown");
    if (c.failure) {
      ASSERT_FALSE(result.ok()) << c.path;
      EXPECT_EQ(result.error().message, "Failed to read file 'shown': " + *c.failure);
    } else {
      ASSERT_TRUE(result.ok()) << c.path;
      EXPECT_EQ(result.value(), "");
    }
  }
  std::filesystem::remove_all(dir);
}
#endif

TEST(Generate, PathTextIsLossyAndParseErrorsPassUnchanged) {
  auto missing = generate("/nonexistent/\xff.rs");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "Failed to read file '/nonexistent/\xef\xbf\xbd.rs': " + platform::os_error_text(kNoPath));

  const std::string broken = temp_file("pub struct A {\n    a: u8\n    b: u8,\n}\n");
  auto parse_error = generate(broken);
  std::remove(broken.c_str());
  ASSERT_FALSE(parse_error.ok());
  EXPECT_EQ(parse_error.error().message, "expected `,` or `}`");
}

TEST(Generate, StarCommentReachesTheParserAsADocComment) {
  // A doc comment with no item after it is a parse error, which shows that the comment was turned
  // into one; the same comment without the star is accepted.
  const std::string doc = temp_file("pub struct A;\n/*\n * x\n */\n");
  const std::string plain = temp_file("pub struct A;\n/*\n x\n */\n");
  auto doc_result = generate(doc);
  auto plain_result = generate(plain);
  std::remove(doc.c_str());
  std::remove(plain.c_str());
  EXPECT_FALSE(doc_result.ok());
  EXPECT_TRUE(plain_result.ok());
}

TEST(Envelope, CompactObjectWithBothTextsEscaped) {
  // A tab in a value is `\t` in the schema text and `\\t` in the envelope; non-ASCII is copied.
  Schema schema;
  add_attribute(schema.Attributes, "A", "t\tb");
  schema.DisplayName = "caf\xc3\xa9";
  EXPECT_EQ(write_envelope(schema),
            R"({"schema":"{\n  \"Types\": [],\n  \"Functions\": [],\n  \"Attributes\": [\n    {\n)"
            R"(      \"Name\": \"A\",\n      \"Value\": \"t\\tb\"\n    }\n  ]\n}",)"
            R"("document":"{\n  \"DocumentVersion\": \"0.0.1\",\n  \"Locale\": \"en\",\n)"
            R"(  \"DisplayName\": \")" "caf\xc3\xa9" R"(\",\n  \"Description\": \"\",\n  \"List\": [],\n)"
            R"(  \"Types\": []\n}"})");
}

TEST(TerminalStyle, EnvironmentAndTerminalDecide) {
  struct Case {
    bool terminal;
    const char* no_color;
    const char* force;
    const char* clicolor;
    const char* term;
    bool styled;
  };
  const Case cases[] = {
      {true, nullptr, nullptr, nullptr, "xterm", true},
      {false, nullptr, nullptr, nullptr, "xterm", false},
      {true, "1", nullptr, nullptr, "xterm", false},
      {true, "", nullptr, nullptr, "xterm", true},  // an empty NO_COLOR does not count
      {true, nullptr, nullptr, "0", "xterm", false},
      {true, nullptr, nullptr, "1", "xterm", true},
      {false, nullptr, "1", nullptr, nullptr, true},
      {false, nullptr, "0", nullptr, nullptr, false},
      {true, nullptr, nullptr, nullptr, "dumb", false},
      {true, nullptr, nullptr, nullptr, nullptr, false},
      {true, nullptr, nullptr, "1", "dumb", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(styling_allowed(c.terminal, c.no_color, c.force, c.clicolor, c.term, nullptr), c.styled)
        << c.terminal << (c.no_color ? c.no_color : "-") << (c.force ? c.force : "-") << (c.clicolor ? c.clicolor : "-");
}
