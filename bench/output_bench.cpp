// The output stage over the package of 10,000 structs with 10 documented fields each: the schema
// text, the document (built whole and written), the envelope of both (written from the schema,
// the document an entry at a time), and the log line of the schema.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "cli/envelope.h"
#include "cli/line_buffer.h"
#include "base/log.h"
#include "model/document_builder.h"
#include "model/document_writer.h"
#include "model/schema_writer.h"
#include "types/walk_context.h"
#include "package/walker.h"
#include "syntax/parse.h"
#include "types/builtin_types.h"

namespace {

const char* const kFieldTypes[] = {"u8", "i32", "String", "bool", "Option<u16>", "Vec<u8>", "Vec<String>",
                                   "f64", "KestrionDateTime", "Option<Vec<i64>>"};

std::string generate(int structs) {
  std::string out;
  for (int i = 0; i < structs; ++i) {
    out += "/// Struct " + std::to_string(i) + "\n#[derive(KestrionAvroDecode)]\npub struct S" + std::to_string(i) + " {\n";
    for (int f = 0; f < 10; ++f)
      out += "    /// Field " + std::to_string(f) + "\n    pub f" + std::to_string(f) + ": " + kFieldTypes[f] + ",\n";
    out += "}\n";
  }
  return out;
}

// The walked package, built once for all benchmarks.
struct Package {
  syntax::ParsedFile file;
  Schema schema;
  std::string schema_text;
  std::string document_text;
};

const Package& package() {
  static const Package* built = [] {
    auto* p = new Package;
    if (syntax::parse_file(generate(10000), p->file)) std::abort();
    WalkContext context;
    context.builtins = build_builtin_type_table();
    Result<Schema> schema = walk_package(context, p->file);
    if (!schema) std::abort();
    p->schema = std::move(*schema);
    p->schema_text = std::move(context.schema_text);
    p->document_text = *write_document(build_document(p->schema));
    return p;
  }();
  return *built;
}

void BM_WriteSchema(benchmark::State& state) {
  const Package& p = package();
  for (auto _ : state) benchmark::DoNotOptimize(write_schema(p.schema));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.schema_text.size()));
}

void BM_BuildAndWriteDocument(benchmark::State& state) {
  const Package& p = package();
  for (auto _ : state) benchmark::DoNotOptimize(write_document(build_document(p.schema)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.document_text.size()));
}

void BM_EnvelopeToDevNull(benchmark::State& state) {
  const Package& p = package();
  const int fd = ::open("/dev/null", O_WRONLY);
  for (auto _ : state) benchmark::DoNotOptimize(write_envelope(fd, p.schema));
  ::close(fd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (p.schema_text.size() + p.document_text.size())));
}

// The schema's log line, written in parts to a line buffer on /dev/null as the program does.
LineBuffer g_null_lines;

void BM_SchemaLogLineToDevNull(benchmark::State& state) {
  const Package& p = package();
  g_null_lines = LineBuffer{::open("/dev/null", O_WRONLY), kLogBlock, {}};
  const LogPartSink previous = install_log_part_sink([](std::string_view part, bool end) {
    if (end)
      buffer_line(g_null_lines, "");
    else
      buffer_part(g_null_lines, part);
  });
  for (auto _ : state) {
    log_schema(p.schema);
    flush_lines(g_null_lines);
  }
  install_log_part_sink(previous);
  ::close(g_null_lines.fd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.schema_text.size()));
}

}  // namespace

BENCHMARK(BM_WriteSchema)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndWriteDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvelopeToDevNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemaLogLineToDevNull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
