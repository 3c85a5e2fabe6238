// The package walk over large generated root files: 10,000 structs with 10 fields each, as
// independent types and as a file where every struct refers to others.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "types/walk_context.h"
#include "package/walker.h"
#include "syntax/parse.h"
#include "types/builtin_types.h"

namespace {

const char* const kFieldTypes[] = {"u8", "i32", "String", "bool", "Option<u16>", "Vec<u8>", "Vec<String>",
                                   "f64", "KestrionDateTime", "Option<Vec<i64>>"};

// `structs` exported structs of 10 fields. With `linked`, the structs form groups of 50: each one's
// ninth field refers to the next struct of its group and its tenth to a list of the group's last
// one, so that references resolve through the registry while definitions nest at most 50 deep.
std::string generate(int structs, bool linked) {
  std::string out;
  out.reserve(static_cast<std::size_t>(structs) * 400);
  for (int i = 0; i < structs; ++i) {
    out += "/// Struct " + std::to_string(i) + "\n#[derive(KestrionAvroDecode)]\npub struct S" + std::to_string(i) + " {\n";
    for (int f = 0; f < 10; ++f) {
      out += "    /// Field " + std::to_string(f) + "\n    pub f" + std::to_string(f) + ": ";
      const int group_end = std::min(structs - 1, i - i % 50 + 49);
      if (linked && f == 8 && i < group_end) {
        out += "S" + std::to_string(i + 1);
      } else if (linked && f == 9) {
        out += "Vec<S" + std::to_string(group_end) + ">";
      } else {
        out += kFieldTypes[f];
      }
      out += ",\n";
    }
    out += "}\n";
  }
  return out;
}

void walk(benchmark::State& state, bool linked) {
  const std::string source = generate(static_cast<int>(state.range(0)), linked);
  for (auto _ : state) {
    syntax::ParsedFile file;
    if (syntax::parse_file(source, file)) state.SkipWithError("parse error");
    WalkContext context;
    context.builtins = build_builtin_type_table();
    Result<Schema> schema = walk_package(context, file);
    if (!schema) state.SkipWithError(schema.error().message.c_str());
    benchmark::DoNotOptimize(schema);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}

void BM_WalkIndependentStructs(benchmark::State& state) { walk(state, false); }
void BM_WalkLinkedStructs(benchmark::State& state) { walk(state, true); }

}  // namespace

BENCHMARK(BM_WalkIndependentStructs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkLinkedStructs)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
