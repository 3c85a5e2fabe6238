#!/usr/bin/env bash
# Fails when a file under src/<layer>/ includes a header of a layer that tools/layers.txt does not
# list below it, or when a folder of src/ is missing from the table.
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
exit $status
