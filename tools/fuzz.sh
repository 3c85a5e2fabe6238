#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS, printing its executions. Exits non-zero on any finding; the input that
# found it is left in build-fuzz/findings/.
#
#   tools/fuzz.sh SECONDS [TARGET...]     targets: front_end whole_run arguments readers (default: all)
#
# Seeds: the end-to-end cases' root files (for readers: their Cargo.toml and Cargo.lock files) and,
# when the corpus of real crates is installed (/usr/share/cargo/registry, see ../shared/corpus), a
# sample of its files. The readers take the manifest dictionary, the others the Rust one. Each
# target keeps its corpus in build-fuzz/corpus/<target>, so later runs go on from where earlier ones
# stopped.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
((${#targets[@]})) || targets=(front_end whole_run arguments readers)

cmake --workflow --preset fuzz >/dev/null || { echo "fuzz build failed"; exit 2; }

build=build-fuzz
mkdir -p "$build/findings"
seed_front_end() {
  local dir=$1
  find tests/e2e -name lib.rs -path '*/src/*' | while read -r f; do cp "$f" "$dir/e2e_$(echo "$f" | md5sum | cut -c1-12).rs"; done
  if [[ -d /usr/share/cargo/registry ]]; then
    find -L /usr/share/cargo/registry -name '*.rs' -size -64k 2>/dev/null | sort | awk 'NR % 25 == 0' |
      while read -r f; do cp "$f" "$dir/corpus_$(echo "$f" | md5sum | cut -c1-12).rs"; done
  fi
}
seed_readers() {
  local dir=$1
  find tests/e2e \( -name Cargo.toml -o -name Cargo.lock \) -type f | while read -r f; do
    cp "$f" "$dir/e2e_$(echo "$f" | md5sum | cut -c1-12)"
  done
  if [[ -d /usr/share/cargo/registry ]]; then
    find -L /usr/share/cargo/registry -maxdepth 2 \( -name Cargo.toml -o -name Cargo.lock \) -size -64k 2>/dev/null |
      sort | awk 'NR % 10 == 0' | while read -r f; do cp "$f" "$dir/corpus_$(echo "$f" | md5sum | cut -c1-12)"; done
  fi
}
seed_arguments() {
  local dir=$1 i=0
  for text in 'min = -5, max: 10' 'content = "x"' 'bar, x = "a", y = "b"' 'values = [A, B]' '"$.a[0]"' \
              'kind = "linear", min = 0, max = 1e3' 'default = 3' 'expression = "x"' 'PERMS' '99'; do
    printf "\\x$(printf %02x $((i * 4)))" >"$dir/seed_$i"  # the first byte picks the attribute
    printf '%s' "$text" >>"$dir/seed_$i"
    i=$((i + 1))
  done
}

status=0
total=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  if [[ ! -d $corpus ]]; then
    mkdir -p "$corpus"
    case $target in
      arguments) seed_arguments "$corpus" ;;
      readers) seed_readers "$corpus" ;;
      *) seed_front_end "$corpus" ;;
    esac
  fi
  log=$build/$target.log
  dict=fuzz/rust.dict
  [[ $target == readers ]] && dict=fuzz/manifest.dict
  "$build/fuzz/${target}_fuzzer" "$corpus" -dict="$dict" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/${target}-" \
    >"$log" 2>&1
  result=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  runs=${runs:-0}
  total=$((total + runs))
  if ((result != 0)); then
    echo "$target: FINDING after $runs executions (exit $result); see $log and $build/findings/"
    grep -m 5 -E 'ERROR|SUMMARY|==[0-9]+==' "$log"
    status=1
  else
    echo "$target: $runs executions, no finding"
  fi
done
echo "total: $total executions"
exit $status
