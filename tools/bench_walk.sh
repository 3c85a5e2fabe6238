#!/usr/bin/env bash
# Times the whole program on a generated root file of 10,000 exported structs with 10 documented
# fields each (the independent-structs shape of bench/walk_bench.cpp). Two timings: standard output
# and standard error written to files, as a caller capturing both would, and both sent to /dev/null
# (the program's own cost). Uses hyperfine when it is installed, else a loop under /usr/bin/time.
# With KAS_BENCH_INSTRUCTIONS=1 it also counts the instructions of one run under callgrind, a figure
# that holds on a loaded machine. When the binary's build folder also holds rsparse (the front end
# alone), the same figures are given for it on the same file, and the peak memory of both.
#
#   bench_walk.sh [BINARY] [STRUCTS] [RUNS]
#
# Defaults: build/kestrion-auto-schema, 10000 structs, 10 runs. With KAS_BENCH_KEEP=DIR the generated
# project is written to DIR and kept (for profiling: DIR/src/lib.rs).
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/kestrion-auto-schema}")
rsparse=$(dirname "$binary")/rsparse
structs=${2:-10000}
runs=${3:-10}

if [[ -n ${KAS_BENCH_KEEP-} ]]; then
  work=$KAS_BENCH_KEEP
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/src" "$work/home"

awk -v n="$structs" 'BEGIN {
  split("u8|i32|String|bool|Option<u16>|Vec<u8>|Vec<String>|f64|KestrionDateTime|Option<Vec<i64>>", types, "|")
  for (i = 0; i < n; ++i) {
    printf "/// Struct %d\n#[derive(KestrionAvroDecode)]\npub struct S%d {\n", i, i
    for (f = 0; f < 10; ++f) printf "    /// Field %d\n    pub f%d: %s,\n", f, f, types[f + 1]
    printf "}\n"
  }
}' >"$work/src/lib.rs"

cd "$work"
export HOME="$work/home"
unset CARGO_HOME
# One checked run first: the input must generate successfully.
if ! "$binary" src/lib.rs >stdout 2>stderr; then
  tail -n 1 stderr >&2
  exit 1
fi
echo "input: $(wc -c <src/lib.rs) bytes; stdout: $(wc -c <stdout) bytes; stderr: $(wc -l <stderr) lines"
rm -f stdout stderr

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 1 --runs "$runs" \
    --command-name "outputs to files" "'$binary' src/lib.rs >stdout 2>stderr" \
    --command-name "outputs to /dev/null" "'$binary' src/lib.rs >/dev/null 2>/dev/null"
else
  for target in files null; do
    rm -f times
    for ((i = 0; i < runs; ++i)); do
      if [[ $target == files ]]; then
        /usr/bin/time -o times -a -f '%e s wall  %U s user  %S s sys  %R faults' "$binary" src/lib.rs >stdout 2>stderr
      else
        /usr/bin/time -o times -a -f '%e s wall  %U s user  %S s sys  %R faults' "$binary" src/lib.rs >/dev/null 2>&1
      fi
    done
    echo "outputs to $target:"
    cat times
  done
fi

if [[ -x $rsparse ]]; then
  rm -f times
  for ((i = 0; i < runs; ++i)); do
    /usr/bin/time -o times -a -f '%e s wall  %U s user  %S s sys  %R faults' "$rsparse" src/lib.rs >/dev/null
  done
  echo "rsparse alone:"
  cat times
  rm -f times
fi
if [[ -x /usr/bin/time ]]; then
  /usr/bin/time -o peak -f '%M' "$binary" src/lib.rs >/dev/null 2>&1
  echo "peak RSS: $(cat peak) KB"
  if [[ -x $rsparse ]]; then
    /usr/bin/time -o peak -f '%M' "$rsparse" src/lib.rs >/dev/null
    echo "peak RSS of rsparse: $(cat peak) KB"
  fi
fi

if [[ ${KAS_BENCH_INSTRUCTIONS-} == 1 ]] && command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file=callgrind.out --log-file=valgrind.log "$binary" src/lib.rs \
    >/dev/null 2>&1
  echo "instructions: $(grep 'Collected' valgrind.log | awk '{print $NF}')"
  if [[ -x $rsparse ]]; then
    valgrind --tool=callgrind --callgrind-out-file=callgrind-rsparse.out --log-file=valgrind.log "$rsparse" \
      src/lib.rs >/dev/null 2>&1
    echo "instructions of rsparse: $(grep 'Collected' valgrind.log | awk '{print $NF}')"
  fi
fi
