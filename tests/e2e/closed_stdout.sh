#!/usr/bin/env bash
# A successful generation whose standard output is a pipe without a reader must end with status 1,
# the write error as the last line on standard error (after any log lines).
#   closed_stdout.sh BINARY CASE_DIR   (CASE_DIR: a case that succeeds)
set -uo pipefail
binary=$(realpath "$1")
cd "$2" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/pipe"
exec 3<>"$work/pipe"  # read-write, so the write end below opens without blocking
exec 4>"$work/pipe"
exec 3<&-             # the last reader is gone: writing now fails with EPIPE
HOME="$work" ${KAS_EMULATOR:+"$KAS_EMULATOR"} "$binary" src/lib.rs >&4 2>"$work/stderr"
status=$?
exec 4>&-
expected='Broken pipe (os error 32)'
if [[ ${KAS_PLATFORM-} == wine ]]; then expected='Pipe not connected. (os error 233)'; fi
if [[ $status -ne 1 || $(tail -n 1 "$work/stderr") != "$expected" ]]; then
  echo "status $status (expected 1), stderr:"
  cat "$work/stderr"
  exit 1
fi
