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
  if [[ $workflow == windows ]]; then
    # Wine makes its prefix once, before tests start it in parallel: two first starts race.
    wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
    mkdir -p build-windows
    WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all "$wine" wineboot -i >/dev/null 2>&1 || true
  fi
  cmake --workflow --preset "$workflow"
done
