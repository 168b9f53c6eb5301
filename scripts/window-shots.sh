#!/usr/bin/env bash
# Pictures of every window at 100 %, 125 % and 200 %, to compare by eye before and after a change
# of the look: <out-dir>/<window>-<percent>.png, or <window>-<language>-<percent>.png for each
# language LANGUAGES names ("C en es pt", C the program's own texts), else in the first that LANGUAGE
# names ("es", "es:en"); the program's own texts without either.
# Usage: [LANGUAGES="C en es"] scripts/window-shots.sh <out-dir> [build-dir]     (default build: build/)
set -euo pipefail

(($# >= 1)) || { echo "usage: $0 <out-dir> [build-dir]" >&2; exit 2; }
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
build=$(realpath "${2:-$repo/build}")
tool=$build/tests/talvero_window_shots
[[ -x $tool ]] || { echo "window-shots: $tool is missing; build with the tests first" >&2; exit 1; }

desktop=${LANGUAGE:-}
read -r -a languages <<<"${LANGUAGES:-${desktop%%:*}}"
((${#languages[@]})) || languages=("")
for language in "${languages[@]}"; do
  for scale in 1 1.25 2; do
    env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=$scale TALVERO_SHOTS_DIR=$out \
      ${language:+TALVERO_SHOTS_LANGUAGE=$language} "$tool" --gtest_brief=1
  done
done
ls "$out"
