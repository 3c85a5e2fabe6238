// rsparse: a developer's view of the Rust front end.
//
//   rsparse FILE...        one line per file: `OK <path>` or `ERR <path>\t<line>:<column>\t<message>`
//   rsparse --attrs FILE   the rendering of every attribute in the file, doc comments left out
//   rsparse --types FILE   the type text of every field, type alias target and typed function argument
//   rsparse --docs FILE    the value of every doc attribute, as a JSON string
//
// Exit status: 0 when every file parsed, 1 when one did not, 2 for a usage or read error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/json_string.h"
#include "syntax/listing.h"
#include "syntax/parse.h"
#include "syntax/syntax_error.h"

namespace {

using namespace syntax;

// Reads the whole file into `out` in one piece, sized up front: a stream copy would hold the text
// twice or more at its peak.
bool read_file(const char* path, std::string& out) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(path, ec);  // fails for a directory
  if (ec) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<std::size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(size));
  out.resize(static_cast<std::size_t>(in.gcount()));
  return !in.bad();
}

// One output line: a line feed inside the text is written as `\n`.
void write_line(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  out += '\n';
}

int parse_or_report(const char* path, ParsedFile& parsed) {
  std::string text;
  if (!read_file(path, text)) {
    std::cerr << "rsparse: cannot read " << path << "\n";
    return 2;
  }
  if (auto error = parse_file(std::move(text), parsed)) {
    // The buffer keeps the text it was given, whatever stage failed.
    LineColumn at = line_column(parsed.buffer.text, error->offset);
    std::string line = "ERR " + std::string(path) + "\t" + std::to_string(at.line) + ":" + std::to_string(at.column) +
                       "\t";
    write_line(line, error->message);
    std::fwrite(line.data(), 1, line.size(), stdout);
    return 1;
  }
  return 0;
}

int usage() {
  std::cerr << "usage: rsparse FILE...\n       rsparse --attrs|--types|--docs FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string_view mode = argv[1];
  if (mode == "--attrs" || mode == "--types" || mode == "--docs") {
    if (argc != 3) return usage();
    ParsedFile parsed;
    if (int status = parse_or_report(argv[2], parsed)) return status;
    std::string out;
    if (mode == "--docs") {
      for (const std::string& value : doc_values(parsed)) {
        append_json_string(out, value);
        out += '\n';
      }
    } else {
      for (const std::string& text : mode == "--attrs" ? attribute_renderings(parsed) : type_texts(parsed))
        write_line(out, text);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }
  if (mode.size() > 1 && mode[0] == '-' && mode != "--") return usage();
  // One write per result line: parallel runs share the output file, and a block-buffered
  // stream would split lines between them.
  std::setvbuf(stdout, nullptr, _IOLBF, 1 << 12);
  int status = 0;
  for (int i = (mode == "--") ? 2 : 1; i < argc; ++i) {
    ParsedFile parsed;
    int result = parse_or_report(argv[i], parsed);
    if (result == 0) std::printf("OK %s\n", argv[i]);
    if (result > status) status = result;
  }
  return status;
}
