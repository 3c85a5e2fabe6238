#!/usr/bin/env bash
# Runs one end-to-end case and compares standard output, standard error and the exit status with
# the case's expected_stdout, expected_stderr and expected_status, byte for byte.
#
#   run_case.sh [--accept] BINARY CASE_DIR
#
# The binary runs with the case directory as its working directory, HOME set to an empty temporary
# directory and CARGO_HOME unset, so no package cache of the machine is seen. A case that needs its
# own package caches names them in an `env` file, one NAME=path line each for CARGO_HOME and HOME,
# the paths relative to the case directory (e.g. `CARGO_HOME=cargo_home`). Its arguments are the
# lines of the case's `args` file (one argument per line; an empty file means none), or `src/lib.rs`.
# The case directory's absolute path, which log lines of a project walk show, is written as $CASE in
# the outputs, so that the expected files hold wherever the repository lies.
# A case whose inputs git cannot hold (a FIFO, a link made at run time, a file of many megabytes)
# has a `setup` script: it runs with bash in a scratch copy of the case directory, which the binary
# then runs in (and which $CASE stands for); the expected files stay in the case directory.
# With --accept the outputs are written as the case's expected files instead of compared: use it
# only after checking the output by hand.
#
# KAS_EMULATOR, when set, runs the binary (Wine for a Windows build). With KAS_PLATFORM set (e.g.
# "wine"), a file expected_<stream>.<platform> replaces expected_<stream>: only texts that the
# operating system words (an OS error text, the program's file name) differ between platforms.
set -uo pipefail

accept=0
if [[ ${1-} == --accept ]]; then
  accept=1
  shift
fi
if (($# != 2)); then
  echo "usage: $0 [--accept] BINARY CASE_DIR" >&2
  exit 2
fi
binary=$(realpath "$1")
case_dir=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"

# A case that cannot hold on one platform says why in skip.<platform>; it is reported as skipped.
if [[ -n ${KAS_PLATFORM-} && -f $case_dir/skip.$KAS_PLATFORM ]]; then
  echo "skipped on $KAS_PLATFORM: $(cat "$case_dir/skip.$KAS_PLATFORM")"
  exit 77
fi

args=(src/lib.rs)
if [[ -f $case_dir/args ]]; then
  args=()
  while IFS= read -r line || [[ -n $line ]]; do args+=("$line"); done <"$case_dir/args"
fi

run_dir=$case_dir
if [[ -f $case_dir/setup ]]; then
  run_dir=$work/case
  cp -R "$case_dir" "$run_dir"
  run_dir=$(realpath "$run_dir")
  (cd "$run_dir" && bash ./setup) || { echo "$case_dir/setup failed"; exit 2; }
fi

home="$work/home"
cargo_home=
if [[ -f $case_dir/env ]]; then
  while IFS= read -r line || [[ -n $line ]]; do
    [[ -z $line ]] && continue
    value=${line#*=}
    [[ $value == /* ]] || value=$run_dir/$value
    case ${line%%=*} in
      HOME) home=$value ;;
      CARGO_HOME) cargo_home=$value ;;
      *) echo "$case_dir/env: only HOME and CARGO_HOME may be set: $line" >&2; exit 2 ;;
    esac
  done <"$case_dir/env"
fi

(
  cd "$run_dir" || exit 125
  unset CARGO_HOME CLICOLOR_FORCE
  [[ -n $cargo_home ]] && export CARGO_HOME=$cargo_home
  HOME="$home" ${KAS_EMULATOR:+"$KAS_EMULATOR"} "$binary" "${args[@]}" >"$work/stdout" 2>"$work/stderr"
  echo $? >"$work/status"
)

# Only an output that holds the path goes through the shell's text replacement. Under Wine the
# program sees the directory as Z:\... and quoted log paths double each backslash. A case whose
# arguments lead out of its folder (the example App under examples/) shows the repository's own
# path, written $REPO; the case folder lies inside it, so it goes first.
repo_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
path_forms() {  # DIR NAME: "form<TAB>NAME" lines, the longest form first
  local forms=("$1")
  if [[ ${KAS_PLATFORM-} == wine ]]; then
    local windows_dir="Z:${1//\//\\}"
    forms=("${windows_dir//\\/\\\\}" "$windows_dir" "$1")
  fi
  printf "%s\t$2\n" "${forms[@]}"
}
for stream in stdout stderr; do
  while IFS=$'\t' read -r form name; do
    if grep -qF -- "$form" "$work/$stream"; then
      content=$(cat "$work/$stream"; printf x)
      content=${content%x}
      printf '%s' "${content//"$form"/"$name"}" >"$work/$stream"
    fi
  done < <(path_forms "$run_dir" '$CASE'; path_forms "$repo_dir" '$REPO')
done

if ((accept)); then
  for stream in stdout stderr status; do
    if [[ -z ${KAS_PLATFORM-} ]]; then
      cp "$work/$stream" "$case_dir/expected_$stream"
    elif cmp -s "$work/$stream" "$case_dir/expected_$stream"; then
      rm -f "$case_dir/expected_$stream.$KAS_PLATFORM"  # the platform says what every platform says
    else
      cp "$work/$stream" "$case_dir/expected_$stream.$KAS_PLATFORM"
    fi
  done
  echo "accepted $case_dir${KAS_PLATFORM:+ for $KAS_PLATFORM} (status $(cat "$work/status"))"
  exit 0
fi

failed=0
for stream in stdout stderr status; do
  expected=$case_dir/expected_$stream
  if [[ -n ${KAS_PLATFORM-} && -f $expected.$KAS_PLATFORM ]]; then expected=$expected.$KAS_PLATFORM; fi
  if [[ ! -f $expected ]]; then
    echo "missing $expected"
    failed=1
  elif ! cmp -s "$expected" "$work/$stream"; then
    echo "--- $stream differs (expected, actual):"
    diff -u --label expected --label actual "$expected" "$work/$stream"
    failed=1
  fi
done
exit $failed
