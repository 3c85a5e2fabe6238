#!/usr/bin/env bash
# The whole test suite, as CI runs it: every build the project ships or checks, each with the unit
# tests and the end-to-end cases —
#   release   optimised, warnings as errors
#   sanitize  AddressSanitizer and UndefinedBehaviorSanitizer
#   libcxx    clang with libc++, the nearest check of Apple's toolchain
#   windows   the Windows x86-64 program, cross-built with MinGW-w64 and run under Wine
# With arguments, only the named workflows run (e.g. `tools/test.sh release`).
set -euo pipefail
cd "$(dirname "$0")/.."
workflows=("$@")
((${#workflows[@]})) || workflows=(release sanitize libcxx windows)
for workflow in "${workflows[@]}"; do
  echo "== $workflow"
  cmake --workflow --preset "$workflow"
done
