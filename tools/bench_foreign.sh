#!/usr/bin/env bash
# Times the search for types in other crates against a cargo cache of real sources. The generated
# project's Cargo.lock lists every crate of the corpus (../shared/corpus/install.sh installs them
# under /usr/share/cargo/registry) and, last, one small crate that publishes the two types the root
# file uses; the cargo home's registry/src/<index>/ holds a link per crate. The program therefore
# walks every cached package once and parses only the small crate's file.
#
# It compares the whole run with `find -L` listing the .rs files of the same cache (the floor for
# any walk of it), and reports the peak memory of the run next to a run on an App that needs no
# other crate and the size of the files it parsed.
#
#   bench_foreign.sh [BINARY] [RUNS] [CORPUS_DIR]
#
# Defaults: build/kestrion-auto-schema, 10 runs, /usr/share/cargo/registry. With KAS_BENCH_KEEP=1 the
# generated project and cache are kept, and their folder is printed last (for profiling).
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$(realpath "${1:-build/kestrion-auto-schema}")
runs=${2:-10}
corpus=${3:-/usr/share/cargo/registry}
[[ -d $corpus ]] || { echo "no corpus at $corpus (run ../shared/corpus/install.sh)" >&2; exit 2; }

work=$(mktemp -d)
[[ -n ${KAS_BENCH_KEEP-} ]] || trap 'rm -rf "$work"' EXIT
index=$work/cargo/registry/src/index.crates.io-6f17d22bba15001f
mkdir -p "$index" "$work/app/src" "$work/home" "$work/plain/src"

lock=$work/app/Cargo.lock
printf 'version = 3\n\n' >"$lock"
crates=0
for dir in "$corpus"/*/; do
  base=$(basename "$dir")
  # "<name>-<version>": the version starts at the last "-" followed by a digit.
  [[ $base =~ ^(.+)-([0-9][^-]*(-[^0-9][^-]*)?)$ ]] || continue
  ln -s "${dir%/}" "$index/$base"
  printf '[[package]]\nname = "%s"\nversion = "%s"\nsource = "registry+https://github.com/rust-lang/crates.io-index"\n\n' \
    "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >>"$lock"
  crates=$((crates + 1))
done

mkdir -p "$index/acme-units-0.3.1/src"
cat >"$index/acme-units-0.3.1/src/lib.rs" <<'RS'
#[derive(KestrionAvroDecode)]
pub struct Meters {
    pub value: f64,
    pub scale: Scale,
}

#[derive(KestrionAvroDecode)]
pub enum Scale {
    Metric,
    Imperial,
}
RS
printf '[[package]]\nname = "acme-units"\nversion = "0.3.1"\nsource = "registry+https://github.com/rust-lang/crates.io-index"\n\n' >>"$lock"
printf '[[package]]\nname = "demo-app"\nversion = "0.1.0"\n' >>"$lock"
printf '[package]\nname = "demo-app"\nversion = "0.1.0"\n' >"$work/app/Cargo.toml"
cat >"$work/app/src/lib.rs" <<'RS'
use acme_units::{Meters, Scale};

#[derive(KestrionAvroDecode)]
pub struct Trip {
    pub length: Meters,
    pub scale: Scale,
}
RS
cp "$work/app/Cargo.toml" "$work/plain/Cargo.toml"
printf '#[derive(KestrionAvroDecode)]\npub struct Trip {\n    pub length: f64,\n}\n' >"$work/plain/src/lib.rs"

export HOME=$work/home CARGO_HOME=$work/cargo
cd "$work/app"
"$binary" src/lib.rs >"$work/out" 2>"$work/err" || { echo "the run failed:" >&2; tail -3 "$work/err" >&2; exit 1; }
grep -q 'acme-units::Meters' "$work/out" || { echo "the published type was not found" >&2; exit 1; }

files=$(find -L "$work/cargo/registry/src" -name '*.rs' -type f | wc -l)
candidates=$(sed -n 's/.*total candidate files = //p' "$work/err")
parsed_bytes=$({ echo "$work/app/src/lib.rs"; sed -n 's/.*searching in AST of file "\(.*\)"$/\1/p' "$work/err"; } \
  | sort -u | xargs -d '\n' stat -L -c %s | awk '{s += $1} END {print s}')
parsed_files=$(sed -n 's/.*searching in AST of file //p' "$work/err" | sort -u | wc -l)
echo "$crates crates linked, $files .rs files under the cache, $candidates candidate files, $parsed_files candidate file(s) parsed"

# Best and median of RUNS wall-clock times, in milliseconds.
time_runs() {
  local times=() start end
  for ((i = 0; i < runs; ++i)); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {printf "best %.1f ms, median %.1f ms", t[1] / 1000, t[int((NR + 1) / 2)] / 1000}'
}

echo "find -L (listing the .rs files): $(time_runs find -L "$work/cargo/registry/src" -name '*.rs' -type f)"
echo "kestrion-auto-schema (whole run): $(time_runs "$binary" src/lib.rs)"

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
if [[ -x /usr/bin/time ]]; then
  foreign_kb=$(peak_kb "$binary" src/lib.rs)
  plain_kb=$(cd "$work/plain" && peak_kb "$binary" src/lib.rs)
  echo "peak memory: $foreign_kb KiB with the foreign search, $plain_kb KiB for an App without it; parsed sources $parsed_bytes bytes"
fi
[[ -z ${KAS_BENCH_KEEP-} ]] || echo "kept in $work"
