#!/usr/bin/env bash
# Fails when a source file includes a header from a layer above its own. From the bottom:
#   platform/core < services < formats < drawing < controls < audio < the windows (app/, viewer/,
#   dialogs/, sound/)
# Beside them lie the toolkit-free tables, catalogue/, which read only platform/core and are read
# by the windows and the generator; the generator (tools/) reads those two alone.
# Usage: check-layers.sh [root]     each include against the order on stderr; status 1 if any
set -euo pipefail

root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# A platform folder's or the windows' place in the order; none for the rest.
rank() {
  case $1 in
    platform/core/*) echo 0 ;;
    platform/services/*) echo 1 ;;
    platform/formats/*) echo 2 ;;
    platform/drawing/*) echo 3 ;;
    platform/controls/*) echo 4 ;;
    platform/audio/*) echo 5 ;;
    app/* | viewer/* | dialogs/* | sound/*) echo 6 ;;
  esac
}

# Whether `file` may include `header`; headers of no folder of ours (generated, a library's) may be.
allowed() {
  local file=$1 header=$2 own theirs
  case $header in
    platform/* | app/* | viewer/* | dialogs/* | sound/* | catalogue/* | tools/*) ;;
    *) return 0 ;;
  esac
  case $file in
    catalogue/*) [[ $header == catalogue/* || $header == platform/core/* ]]; return ;;
    tools/*) [[ $header == tools/* || $header == catalogue/* || $header == platform/core/* ]]; return ;;
  esac
  own=$(rank "$file")
  [[ $header == catalogue/* ]] && { [[ $own == 6 ]]; return; }
  theirs=$(rank "$header")
  [[ -n $own && -n $theirs ]] && ((theirs <= own))
}

folders=()
for f in platform catalogue tools app viewer dialogs sound; do [[ -d $f ]] && folders+=("$f"); done
((${#folders[@]})) || { echo "check-layers: no source folders under $root" >&2; exit 2; }

against=0
while IFS= read -r line; do
  file=${line%%:*}
  rest=${line#*:}
  rest=${rest#*:}
  header=${rest#*\"}
  header=${header%%\"*}
  if ! allowed "$file" "$header"; then
    echo "check-layers: $file includes $header, against the order of the layers" >&2
    against=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' --include='*.def' "${folders[@]}" || true)
exit "$against"
