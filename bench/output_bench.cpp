// The output stage over the package of 10,000 structs with 10 documented fields each: the schema
// text, the document (built and written), the envelope of both, and the log line of the schema.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "cli/envelope.h"
#include "cli/line_buffer.h"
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
  GeneratedTexts texts;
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
    p->texts.schema = std::move(context.schema_text);
    p->texts.document = *write_document(build_document(p->schema));
    return p;
  }();
  return *built;
}

void BM_WriteSchema(benchmark::State& state) {
  const Package& p = package();
  for (auto _ : state) benchmark::DoNotOptimize(write_schema(p.schema));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.texts.schema.size()));
}

void BM_BuildAndWriteDocument(benchmark::State& state) {
  const Package& p = package();
  for (auto _ : state) benchmark::DoNotOptimize(write_document(build_document(p.schema)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.texts.document.size()));
}

void BM_EnvelopeToDevNull(benchmark::State& state) {
  const Package& p = package();
  const int fd = ::open("/dev/null", O_WRONLY);
  for (auto _ : state) benchmark::DoNotOptimize(write_envelope(fd, p.texts));
  ::close(fd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (p.texts.schema.size() + p.texts.document.size())));
}

void BM_SchemaLogLineToDevNull(benchmark::State& state) {
  const Package& p = package();
  const std::string line = "Schema JSON:\n" + p.texts.schema;
  LineBuffer buffer{::open("/dev/null", O_WRONLY), 64 * 1024, {}};
  for (auto _ : state) {
    buffer_log_line(buffer, line.c_str());
    flush_lines(buffer);
  }
  ::close(buffer.fd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

}  // namespace

BENCHMARK(BM_WriteSchema)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndWriteDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvelopeToDevNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemaLogLineToDevNull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
