#!/usr/bin/env bash
# Writes the expected files of end-to-end cases from the built binary's output. Check the output by
# hand first: an accepted case asserts whatever the binary printed.
#
#   tools/e2e_accept.sh CASE_DIR... (e.g. tests/e2e/cli/help); BINARY defaults to build/kestrion-auto-schema
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${BINARY:-$root/build/kestrion-auto-schema}
if (($# == 0)); then
  echo "usage: $0 CASE_DIR..." >&2
  exit 2
fi
for case_dir in "$@"; do
  bash "$root/tests/e2e/run_case.sh" --accept "$binary" "$case_dir"
done
