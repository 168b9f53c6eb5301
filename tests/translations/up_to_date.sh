#!/usr/bin/env bash
# Fails when a translation file is not what lupdate makes of the sources now: a text was added,
# changed or removed and `make translations` was not run. The files are refreshed in a scratch
# copy; the ones in the tree are left alone.
# Usage: up_to_date.sh LUPDATE SOURCES_LIST INCLUDE_DIR TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 sources=$2 include=$3
shift 3
ts_files=()
while (($#)) && [[ $1 != -- ]]; do ts_files+=("$1"); shift; done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "${ts_files[@]}"; do
  copy=$scratch/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent "$@" -I "$include" "@$sources" -ts "$copy" >/dev/null
  if ! diff -u "$ts" "$copy"; then
    echo "$ts is out of date with the sources: run make translations, then translate what is new" >&2
    status=1
  fi
done
exit $status
