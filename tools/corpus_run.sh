#!/usr/bin/env bash
# Runs rsparse over every .rs file of the crate corpus and checks the front end against it: the
# files listed in not-valid.txt must be rejected, every other file must parse. Prints each
# mismatch and a summary; exits non-zero on any mismatch.
#
#   tools/corpus_run.sh [--rsparse PATH] [--root DIR] [--not-valid FILE] [-j JOBS]
#
# A file with no result line (rsparse crashed on it, or was killed) counts as a mismatch.
set -euo pipefail
cd "$(dirname "$0")/.."

rsparse=build/rsparse
root=/usr/share/cargo/registry
not_valid=/work/shared/corpus/not-valid.txt
jobs=1
while (($#)); do
  case "$1" in
    --rsparse) rsparse=$2; shift 2 ;;
    --root) root=$2; shift 2 ;;
    --not-valid) not_valid=$2; shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    *) echo "usage: $0 [--rsparse PATH] [--root DIR] [--not-valid FILE] [-j JOBS]" >&2; exit 2 ;;
  esac
done
[[ -x $rsparse ]] || { echo "$0: no rsparse at $rsparse (build it first)" >&2; exit 2; }
[[ -d $root ]] || { echo "$0: no corpus at $root" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

find "$root" -name '*.rs' -type f | LC_ALL=C sort > "$work/files"
start=$(date +%s.%N)
# rsparse exits 1 when a file does not parse; only the result lines matter here.
tr '\n' '\0' < "$work/files" | xargs -0 -n 400 -P "$jobs" "$rsparse" > "$work/results" 2> "$work/stderr" || true
end=$(date +%s.%N)

LC_ALL=C awk -F '\t' -v root="$root/" -v seconds="$(echo "$end - $start" | bc)" '
  FILENAME == ARGV[1] {              # not-valid.txt: path under the root, a tab, the reason
    if ($0 ~ /^#/ || $0 == "") next
    invalid[root $1] = 1
    next
  }
  FILENAME == ARGV[2] { files[++n] = $0; next }
  {                                  # result lines: "OK path" or "ERR path\tline:col\tmessage"
    if (substr($0, 1, 3) == "OK ") { status[substr($0, 4)] = "OK" }
    else if (substr($0, 1, 4) == "ERR ") { path = substr($1, 5); status[path] = "ERR"; detail[path] = $2 "\t" $3 }
  }
  END {
    bad = 0; ok = 0; rejected = 0
    for (i = 1; i <= n; i++) {
      f = files[i]
      if (!(f in status)) { print "NO RESULT\t" f; bad++; continue }
      if (status[f] == "OK") ok++; else rejected++
      if (f in invalid) {
        if (status[f] == "OK") { print "ACCEPTED (not valid)\t" f; bad++ }
      } else if (status[f] == "ERR") {
        print "REJECTED\t" f "\t" detail[f]; bad++
      }
    }
    for (f in invalid) {
      found = 0
      for (i = 1; i <= n && !found; i++) if (files[i] == f) found = 1
      if (!found) print "note: not-valid file absent from the corpus: " f > "/dev/stderr"
    }
    printf "%d files: %d parsed, %d rejected, %d mismatches (%.1f s)\n", n, ok, rejected, bad, seconds
    exit bad > 0 ? 1 : 0
  }
' "$not_valid" "$work/files" "$work/results" || status=$?
if [[ -s $work/stderr ]]; then
  echo "rsparse wrote to standard error:" >&2
  head -n 20 "$work/stderr" >&2
fi
exit "${status:-0}"
