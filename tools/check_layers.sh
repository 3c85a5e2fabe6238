#!/usr/bin/env bash
# Fails when a file under src/<layer>/ includes a header of a layer that tools/layers.txt does not
# list below it, when a folder of src/ is missing from the table, or when a file outside
# src/platform includes an operating-system header.
#
#   tools/check_layers.sh            (from any directory)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
declare -A allowed
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  layer=${line%%:*}
  allowed[$layer]=" ${line#*:} "
done <"$root/tools/layers.txt"

status=0
for dir in "$root"/src/*/; do
  layer=$(basename "$dir")
  if [[ -z ${allowed[$layer]+set} ]]; then
    echo "src/$layer is not in tools/layers.txt"
    status=1
  fi
done
while IFS=: read -r file number text; do
  from=${file#"$root"/src/}
  from=${from%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
  [[ $to == "$from" || $to == "$text" ]] && continue
  if [[ ${allowed[$from]-} != *" $to "* ]]; then
    echo "${file#"$root"/}:$number: src/$from may not include src/$to"
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root/src")
while IFS= read -r hit; do
  echo "${hit#"$root"/}: operating-system headers belong in src/platform"
  status=1
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|fcntl|io|windows|shellapi|signal|dirent|direct)\.h>|^[[:space:]]*#[[:space:]]*include[[:space:]]*<(sys|linux|mach)/|^[[:space:]]*#[[:space:]]*include[[:space:]]*<(csignal|filesystem)>' \
           "$root/src" --include='*.cpp' --include='*.h' | grep -v "^$root/src/platform/")
exit $status
