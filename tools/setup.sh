#!/usr/bin/env bash
# Installs, with apt on Debian, the packages that this machine lacks for one purpose:
#   program  build the program alone (`cmake --workflow --preset program`)
#   tests    build and run the whole test suite (`tools/test.sh`, what CI runs)
# Installed packages are left alone, and nothing is fetched when none is missing. As a user other
# than root it installs through sudo. With --dry-run it prints what it would run instead.
#
#   tools/setup.sh [--dry-run] program|tests
set -euo pipefail

program_packages=(cmake ninja-build g++)
# GoogleTest for the unit tests (its sources in /usr/src/googletest serve the libc++ and Windows
# builds), clang with libc++ for the libcxx workflow, MinGW-w64 and Wine for the windows workflow,
# clang's sanitizer and libFuzzer runtimes for the brief fuzz that CI runs after the tests.
test_packages=("${program_packages[@]}" libgtest-dev libgmock-dev clang-14 libc++-14-dev
               libc++abi-14-dev libclang-rt-14-dev g++-mingw-w64-x86-64-posix wine64)

dry_run=0
if [[ ${1-} == --dry-run ]]; then
  dry_run=1
  shift
fi
case ${1-} in
  program) wanted=("${program_packages[@]}") ;;
  tests) wanted=("${test_packages[@]}") ;;
  *)
    echo "usage: $0 [--dry-run] program|tests" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
  echo "setup: every package for '$1' is installed"
  exit 0
fi
echo "setup: installing ${missing[*]}"

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "setup: run as root, or install sudo, to install: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
run() {
  if ((dry_run)); then
    echo "+ $*"
  else
    "$@"
  fi
}
run "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
run "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
