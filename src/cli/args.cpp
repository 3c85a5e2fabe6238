/*
 * Parses the arguments after argument 0 into a run request, a help request or an error, and
 * renders help and error texts in clap's layout. parse_command_line scans left to right and hands
 * any option to parse_long or parse_short, which always end the scan; otherwise it takes the first
 * non-option argument as the path. program_name picks the name shown in usage lines, and
 * jaro_similarity scores an unknown long flag against "help" to decide whether to suggest it.
 */
#include "cli/args.h"

#include <algorithm>

#include "base/utf8.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kAbout = "Generate a Kestrion schema and document from a Rust source file";
constexpr std::string_view kPathHelp = "Path to the Rust source file";
constexpr std::string_view kHeadingStyle = "\x1b[1m\x1b[4m";  // bold, underlined
constexpr std::string_view kErrorStyle = "\x1b[1m\x1b[31m";   // bold, red
constexpr std::string_view kReset = "\x1b[0m";
// clap suggests a flag whose Jaro similarity to the unknown one is above this.
constexpr double kSuggestionThreshold = 0.7;

// Unstyled text is returned as is; styled text is wrapped in the style and the reset sequence.
std::string styled_text(std::string_view text, std::string_view style, bool styled) {
  if (!styled) return std::string(text);
  std::string out(style);
  out += text;
  out += kReset;
  return out;
}

// `options` must bring its own trailing space. For example, "--help " gives "Usage: prog --help
// <PATH>", and an empty value gives "Usage: prog <PATH>".
std::string usage_line(std::string_view program, std::string_view options, bool styled) {
  std::string line = styled_text("Usage:", kHeadingStyle, styled);
  line += ' ';
  line += program;
  line += ' ';
  line += options;
  line += "<PATH>";
  return line;
}

// With no tip and no usage options, this is the plain form used for a second path.
ArgumentError unexpected_argument(std::string shown, std::optional<std::string> tip = std::nullopt,
                                  std::string usage_options = {}) {
  return ArgumentError{"unexpected argument '" + shown + "' found", std::move(tip), std::move(usage_options)};
}

std::string pass_as_value_tip(const std::string& shown) {
  return "to pass '" + shown + "' as a value, use '-- " + shown + "'";
}

// `--name` or `--name=value`; `help` is the only long flag.
ParsedCommandLine parse_long(std::string_view arg) {
  // Strips the two dashes and splits at the first '=', so "--help=x=y" gives a value of "x=y".
  std::string_view name = arg.substr(2);
  std::optional<std::string_view> value;
  if (std::size_t eq = name.find('='); eq != std::string_view::npos) {
    value = name.substr(eq + 1);
    name = name.substr(0, eq);
  }
  if (name == "help") {
    if (!value) return HelpRequest{};
    return ArgumentError{"unexpected value '" + text::decode_utf8_lossy(*value) +
                             "' for '--help' found; no more were expected",
                         std::nullopt, {}};
  }
  const std::string shown = "--" + text::decode_utf8_lossy(name);
  // A similar flag is suggested, and then also named in the usage line; otherwise the tip says how
  // to pass the text as the path.
  if (jaro_similarity(text::decode_utf8_lossy(name), "help") > kSuggestionThreshold)
    return unexpected_argument(shown, "a similar argument exists: '--help'", "--help ");
  return unexpected_argument(shown, pass_as_value_tip(shown));
}

// `-abc`: flags are read one character at a time, so the first one decides; `h` is the only one.
ParsedCommandLine parse_short(std::string_view arg) {
  // Only the character after the dash is decoded, so "-hx" is still a help request.
  const text::DecodedChar c = text::decode_char(arg, 1);
  if (c.valid && c.value == U'h') return HelpRequest{};
  // A valid first character is shown alone, for example "-xyz" shows "-x"; otherwise the rest is
  // decoded lossily for display.
  const std::string shown = "-" + (c.valid ? std::string(arg.substr(1, c.length)) : text::decode_utf8_lossy(arg.substr(1)));
  return unexpected_argument(shown, pass_as_value_tip(shown));
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  std::optional<std::string> path;
  bool only_values = false;  // after "--" every argument is a value
  for (const std::string& arg : args) {
    if (!only_values) {
      // The first "--" is consumed; a later "--" or "--help" is taken as the path.
      if (arg == "--") {
        only_values = true;
        continue;
      }
      // Every option ends the parse: help, or an error for an unknown one. A lone "-" is a value.
      if (arg.starts_with("--")) return parse_long(arg);
      // The size check makes a lone "-" fall through as a value.
      if (arg.size() > 1 && arg[0] == '-') return parse_short(arg);
    }
    // A second value is an error without a tip, even when it comes after "--".
    if (path) return unexpected_argument(text::decode_utf8_lossy(arg));
    path = arg;
  }
  // An empty argument list reaches here.
  if (!path) return ArgumentError{"the following required arguments were not provided:\n  <PATH>", std::nullopt, {}};
  return RunRequest{std::move(*path)};
}

std::string program_name(std::optional<std::string_view> argument0) {
  if (!argument0) return std::string(kCommandName);
  // The last normal path component: trailing separators and "." components do not count, and a
  // path that ends in ".." or is only a root has no file name. Windows separates with either slash.
  std::string_view rest = *argument0;
  // Returns the index of the last separator, or npos when there is none.
  const auto last_separator = [](std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i)
      if (platform::is_path_separator(path[i - 1])) return i - 1;
    return std::string_view::npos;
  };
  while (!rest.empty()) {
    while (!rest.empty() && platform::is_path_separator(rest.back())) rest.remove_suffix(1);
    const std::size_t slash = last_separator(rest);
    const std::string_view last = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    if (last == ".") {
      rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(0, slash);
      continue;
    }
    // Breaking out here returns the command name rather than trying an earlier component.
    if (last.empty() || last == ".." || !text::is_valid_utf8(last)) break;
    return std::string(last);
  }
  return std::string(kCommandName);
}

std::string help_text(std::string_view program, bool styled) {
  std::string out(kAbout);
  out += "\n\n";
  out += usage_line(program, "", styled);
  out += "\n\n";
  out += styled_text("Arguments:", kHeadingStyle, styled);
  out += "\n  <PATH>  ";
  out += kPathHelp;
  out += "\n\n";
  out += styled_text("Options:", kHeadingStyle, styled);
  out += "\n  -h, --help  Print help\n";
  return out;
}

std::string argument_error_text(const ArgumentError& error, std::string_view program, bool styled) {
  std::string out = styled_text("error:", kErrorStyle, styled);
  out += ' ';
  out += error.message;
  out += '\n';
  if (error.tip) {
    out += "\n  tip: ";
    out += *error.tip;
    out += '\n';
  }
  out += '\n';
  out += usage_line(program, error.usage_options, styled);
  out += "\n\nFor more information, try '--help'.\n";
  return out;
}

double jaro_similarity(std::string_view a_text, std::string_view b_text) {
  auto chars = [](std::string_view s) {
    std::u32string out;
    for (std::size_t pos = 0; pos < s.size();) {
      // Each decoded character counts as one unit, and the position advances by its decoded
      // length.
      const text::DecodedChar c = text::decode_char(s, pos);
      out.push_back(c.value);
      pos += c.length;
    }
    return out;
  };
  const std::u32string a = chars(a_text);
  const std::u32string b = chars(b_text);
  // Two empty texts count as identical, and one empty text scores zero.
  if (a.empty() && b.empty()) return 1.0;
  if (a.empty() || b.empty()) return 0.0;
  // The match window is half the longer length minus one, clamped at zero. For example, lengths 4
  // and 4 give a window of 1, and a longer length of 1 gives 0.
  const std::size_t range = std::max(a.size(), b.size()) / 2 == 0 ? 0 : std::max(a.size(), b.size()) / 2 - 1;
  std::vector<bool> a_matched(a.size()), b_matched(b.size());
  std::size_t matches = 0;
  // Greedy matching: each character of `a` claims the first unclaimed equal character of `b`
  // within the window.
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t low = i > range ? i - range : 0;
    const std::size_t high = std::min(b.size(), i + range + 1);
    for (std::size_t j = low; j < high; ++j) {
      if (!b_matched[j] && a[i] == b[j]) {
        a_matched[i] = b_matched[j] = true;
        ++matches;
        break;
      }
    }
  }
  if (matches == 0) return 0.0;
  std::size_t transpositions = 0;
  // Walks the matched characters of both texts in order and counts the positions where they
  // differ; each transposition is seen twice, hence the halving.
  for (std::size_t i = 0, j = 0; i < a.size(); ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[j]) ++j;
    if (a[i] != b[j]) ++transpositions;
    ++j;
  }
  transpositions /= 2;
  const double m = static_cast<double>(matches);
  // This is the mean of the matches over each length and of the matches net of transpositions over
  // the matches. For example, "hepl" against "help" gives (1 + 1 + 0.75) / 3, about 0.917.
  return (m / static_cast<double>(a.size()) + m / static_cast<double>(b.size()) +
          (m - static_cast<double>(transpositions)) / m) /
         3.0;
}
