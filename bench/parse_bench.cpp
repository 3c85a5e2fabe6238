// Throughput of the Rust front end: lexing alone, and lexing plus parsing a whole file.
//
// Two inputs: the crate corpus under /usr/share/cargo/registry (or the directory named by
// KAS_BENCH_CORPUS), each file that parses on its own wrapped in a module of its own and joined into
// one large file; and a synthetic file of typical code (structs, enums, impls with method bodies),
// made at start-up, which needs nothing installed. The figures are bytes of source per second.
//
//   cmake -S . -B build -DKAS_BENCH=ON && cmake --build build --target parse_bench
//   build/bench/parse_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/parse.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCorpusBytes = 48u << 20;  // large enough to leave the caches far behind

bool read_file(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  out = std::move(content).str();
  return true;
}

// Every corpus file that parses alone, in path order, each as `mod mN { ... }` (a body takes inner
// attributes as a file does) until the total reaches kCorpusBytes. Empty when there is no corpus.
std::string build_corpus_file() {
  const char* dir = std::getenv("KAS_BENCH_CORPUS");
  fs::path root = dir != nullptr ? dir : "/usr/share/cargo/registry";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return {};
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(root, ec), end; it != end; it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file(ec) && it->path().extension() == ".rs") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::string out;
  std::size_t n = 0;
  for (const fs::path& path : files) {
    if (out.size() >= kCorpusBytes) break;
    std::string text;
    if (!read_file(path, text) || text.rfind("#!", 0) == 0 || text.rfind("\xEF\xBB\xBF", 0) == 0) continue;
    syntax::ParsedFile parsed;
    if (syntax::parse_file(text, parsed)) continue;
    out += "mod m" + std::to_string(n++) + " {\n";
    out += text;
    out += "\n}\n";
  }
  syntax::ParsedFile check;
  if (auto error = syntax::parse_file(out, check)) {
    std::fprintf(stderr, "the joined corpus does not parse: %s (offset %u)\n", error->message.c_str(),
                 error->offset);
    return {};
  }
  return out;
}

// Typical library code: data types with attributes and docs, impls with method bodies.
std::string build_synthetic_file() {
  std::string out = "//! A generated crate.\n#![allow(dead_code)]\nuse std::collections::HashMap;\n\n";
  for (int i = 0; out.size() < (16u << 20); ++i) {
    std::string n = std::to_string(i);
    out += "/// A record with a few fields.\n#[derive(Debug, Clone, PartialEq)]\n";
    out += "#[kestrion_read_only]\npub struct Record" + n + "<'a, T: Clone + 'a> {\n";
    out += "    /// The name.\n    pub name: &'a str,\n    #[kestrion_number(min = 0, max = 100)]\n";
    out += "    pub count: u32,\n    values: Vec<Option<T>>,\n    index: HashMap<String, (usize, f64)>,\n}\n\n";
    out += "#[derive(Debug)]\npub enum Event" + n + " {\n    Started { at: u64 },\n    Data(Vec<u8>, usize),\n";
    out += "    Stopped = 3,\n}\n\n";
    out += "impl<'a, T: Clone + 'a> Record" + n + "<'a, T> {\n";
    out += "    pub fn new(name: &'a str) -> Self {\n";
    out += "        Self { name, count: 0, values: Vec::new(), index: HashMap::new() }\n    }\n\n";
    out += "    pub fn push(&mut self, value: Option<T>) -> usize {\n";
    out += "        let position = self.values.len();\n        self.values.push(value);\n";
    out += "        self.count += 1;\n        if self.count > 10 && position % 2 == 0 {\n";
    out += "            self.index.insert(format!(\"{}-{}\", self.name, position), (position, 1.5));\n";
    out += "        }\n        position\n    }\n\n";
    out += "    pub fn total(&self) -> f64 {\n        self.index.values().map(|(i, w)| *i as f64 * w).sum()\n";
    out += "    }\n\n    fn describe(event: &Event" + n + ") -> String {\n        match event {\n";
    out += "            Event" + n + "::Started { at } => format!(\"started at {at}\"),\n";
    out += "            Event" + n + "::Data(bytes, n) if *n > 0 => bytes.iter().map(|b| b.to_string()).collect(),\n";
    out += "            _ => String::from(\"other\"),\n        }\n    }\n}\n\n";
  }
  return out;
}

// KAS_BENCH_SAVE=PATH writes the joined corpus there, and KAS_BENCH_SAVE_SYNTHETIC=PATH the synthetic
// file, for measuring a whole run (peak memory).
const std::string& corpus_file() {
  static const std::string text = [] {
    std::string joined = build_corpus_file();
    if (const char* save = std::getenv("KAS_BENCH_SAVE")) std::ofstream(save, std::ios::binary) << joined;
    return joined;
  }();
  return text;
}

const std::string& synthetic_file() {
  static const std::string text = [] {
    std::string made = build_synthetic_file();
    if (const char* save = std::getenv("KAS_BENCH_SAVE_SYNTHETIC")) std::ofstream(save, std::ios::binary) << made;
    return made;
  }();
  return text;
}

void lex_only(benchmark::State& state, const std::string& text) {
  if (text.empty()) {
    state.SkipWithError("no corpus found");
    return;
  }
  for (auto _ : state) {
    syntax::TokenBuffer buffer;
    if (syntax::lex_borrowed(text, buffer)) state.SkipWithError("lexing failed");
    benchmark::DoNotOptimize(buffer.tokens.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void lex_and_parse(benchmark::State& state, const std::string& text) {
  if (text.empty()) {
    state.SkipWithError("no corpus found");
    return;
  }
  for (auto _ : state) {
    // The parser takes its text over, as the program hands it the text it read; the copy made
    // here stands for that read and is not timed, as the lexer's benchmark reads the text in place.
    state.PauseTiming();
    std::string copy = text;
    state.ResumeTiming();
    syntax::ParsedFile parsed;
    if (syntax::parse_file(std::move(copy), parsed)) state.SkipWithError("parsing failed");
    benchmark::DoNotOptimize(parsed.file.items.data());
    // The memory of the tree and of the tokens, each per byte of source.
    state.counters["tree_x"] = static_cast<double>(parsed.arena.used_bytes()) / static_cast<double>(text.size());
    state.counters["tokens_x"] = static_cast<double>(parsed.buffer.tokens.size() * sizeof(syntax::Token)) /
                                 static_cast<double>(text.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_LexCorpus(benchmark::State& state) { lex_only(state, corpus_file()); }
void BM_LexParseCorpus(benchmark::State& state) { lex_and_parse(state, corpus_file()); }
void BM_LexSynthetic(benchmark::State& state) { lex_only(state, synthetic_file()); }
void BM_LexParseSynthetic(benchmark::State& state) { lex_and_parse(state, synthetic_file()); }

BENCHMARK(BM_LexCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexParseCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexSynthetic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LexParseSynthetic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
