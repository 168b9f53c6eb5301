#!/usr/bin/env bash
# Fails when a translation file holds a text not yet translated, or one whose source has gone
# (obsolete, vanished): each is named, with its file.
# Usage: finished.sh TS_FILE...
set -euo pipefail
status=0
for ts in "$@"; do
  # A message's source, and the state of the translation that follows it.
  if left=$(awk '
      /<source>/ { sub(/.*<source>/, ""); sub(/<\/source>.*/, ""); source = $0 }
      /<translation type="(unfinished|obsolete|vanished)"/ {
        match($0, /type="[a-z]+"/); print substr($0, RSTART + 6, RLENGTH - 7) ": " source }
      /<translation>/ && /<\/translation>/ && /<translation><\/translation>/ { print "empty: " source }
    ' "$ts") && [[ -n $left ]]; then
    echo "$ts:" >&2
    printf '  %s\n' "$left" >&2
    status=1
  fi
done
exit $status
