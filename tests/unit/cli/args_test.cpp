/*
 * Checks the command-line parser, its help and error texts, the program name taken from argument
 * zero, and the Jaro similarity behind option suggestions. Each parse is reduced by outcome to one
 * string, so a single table of argument lists compares run paths, "help" and whole error texts at
 * once. Errors are rendered unstyled under the name "prog", which error_text repeats in its usage
 * line.
 */
#include "cli/args.h"

#include <gtest/gtest.h>

namespace {

// The outcome as one comparable text: "run:<path>", "help" or the unstyled error text.
std::string outcome(const std::vector<std::string>& args) {
  const ParsedCommandLine parsed = parse_command_line(args);
  if (const auto* run = std::get_if<RunRequest>(&parsed)) return "run:" + run->path;
  if (std::holds_alternative<HelpRequest>(parsed)) return "help";
  // Whatever is neither a run nor a help request must be an ArgumentError; std::get throws if the
  // variant holds anything else.
  return argument_error_text(std::get<ArgumentError>(parsed), "prog", false);
}

// Expected unstyled error layout: the error line, an optional tip block framed by blank lines,
// then the usage line with usage_options (such as "--help ") before <PATH>, and the closing hint.
// An empty tip leaves the tip block out.
std::string error_text(std::string first_line, std::string tip = {}, std::string usage_options = {}) {
  std::string out = "error: " + first_line + "\n";
  if (!tip.empty()) out += "\n  tip: " + tip + "\n";
  return out + "\nUsage: prog " + usage_options + "<PATH>\n\nFor more information, try '--help'.\n";
}

}  // namespace

TEST(CommandLine, ReadsArgumentsLeftToRightLikeClap) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // Arguments are read left to right: "-hx" is help because h comes first, while "-xh" fails on x;
  // help after one path wins, but a second path fails before --help is reached; after "--" flags
  // are paths, and a second "--" counts as an extra argument.
  const Case cases[] = {
      {{"src/lib.rs"}, "run:src/lib.rs"},
      {{"-"}, "run:-"},
      {{""}, "run:"},
      {{"a\xff.rs"}, "run:a\xff.rs"},
      {{"--", "--help"}, "run:--help"},
      {{"--", "-x"}, "run:-x"},
      {{"a", "--"}, "run:a"},
      {{"--", "a", "--"}, error_text("unexpected argument '--' found")},
      {{"-h"}, "help"},
      {{"--help"}, "help"},
      {{"a", "--help"}, "help"},
      {{"-hx"}, "help"},
      {{"a", "b", "--help"}, error_text("unexpected argument 'b' found")},
      {{"a", "b\xff"}, error_text("unexpected argument 'b\xef\xbf\xbd' found")},
      {{}, error_text("the following required arguments were not provided:\n  <PATH>")},
      {{"--", "a", "-x"}, error_text("unexpected argument '-x' found")},
      {{"--verbose=1", "a"},
       error_text("unexpected argument '--verbose' found", "to pass '--verbose' as a value, use '-- --verbose'")},
      {{"-xh"}, error_text("unexpected argument '-x' found", "to pass '-x' as a value, use '-- -x'")},
      {{"-\xc3\xa9"}, error_text("unexpected argument '-\xc3\xa9' found", "to pass '-\xc3\xa9' as a value, use '-- -\xc3\xa9'")},
      {{"--hepl"}, error_text("unexpected argument '--hepl' found", "a similar argument exists: '--help'", "--help ")},
      {{"--he"}, error_text("unexpected argument '--he' found", "a similar argument exists: '--help'", "--help ")},
      {{"--help=no"}, error_text("unexpected value 'no' for '--help' found; no more were expected")},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets keep empty arguments visible in the failure note.
    for (const std::string& a : c.args) shown += "[" + a + "]";
    EXPECT_EQ(outcome(c.args), c.expected) << shown;
  }
}

TEST(CommandLine, HelpTextPlainAndStyled) {
  EXPECT_EQ(help_text("prog", false),
            "Generate a Kestrion schema and document from a Rust source file\n"
            "\n"
            "Usage: prog <PATH>\n"
            "\n"
            "Arguments:\n"
            "  <PATH>  Path to the Rust source file\n"
            "\n"
            "Options:\n"
            "  -h, --help  Print help\n");
  const std::string styled = help_text("prog", true);
  EXPECT_NE(styled.find("\x1b[1m\x1b[4mUsage:\x1b[0m prog <PATH>\n"), std::string::npos);
  EXPECT_NE(styled.find("\x1b[1m\x1b[4mArguments:\x1b[0m\n"), std::string::npos);
  EXPECT_NE(styled.find("\x1b[1m\x1b[4mOptions:\x1b[0m\n"), std::string::npos);
  const std::string error = argument_error_text(ArgumentError{"m", std::nullopt, {}}, "prog", true);
  EXPECT_TRUE(error.starts_with("\x1b[1m\x1b[31merror:\x1b[0m m\n")) << error;
}

// Trailing slashes and a final "." are dropped before the last component is taken; an absent,
// empty, root, ".."-ending, "." or non-UTF-8 argument zero gives the default name.
TEST(CommandLine, ProgramNameIsTheFileNameOfArgumentZero) {
  const std::pair<std::optional<std::string_view>, std::string> cases[] = {
      {"/usr/bin/kas", "kas"},       {"kas", "kas"},   {"./build/kas/", "kas"}, {"dir/kas/.", "kas"},
      {std::nullopt, "kestrion-auto-schema"},         {"", "kestrion-auto-schema"},
      {"/", "kestrion-auto-schema"}, {"a/..", "kestrion-auto-schema"},         {".", "kestrion-auto-schema"},
      {"bin/k\xff", "kestrion-auto-schema"},
  };
  for (const auto& [argument0, expected] : cases) EXPECT_EQ(program_name(argument0), expected) << expected;
}

TEST(CommandLine, JaroSimilarityMatchesStrsim) {
  EXPECT_DOUBLE_EQ(jaro_similarity("", ""), 1.0);
  EXPECT_DOUBLE_EQ(jaro_similarity("", "help"), 0.0);
  EXPECT_DOUBLE_EQ(jaro_similarity("foo", "help"), 0.0);
  EXPECT_NEAR(jaro_similarity("martha", "marhta"), 0.944, 0.001);
  EXPECT_NEAR(jaro_similarity("dixon", "dicksonx"), 0.767, 0.001);
  // Worked case: the match window is 4/2-1 = 1, all four letters match, and the swapped p and l
  // make one transposition, so (4/4 + 4/4 + 3/4)/3 = 0.917.
  EXPECT_NEAR(jaro_similarity("hepl", "help"), 0.917, 0.001);
}
