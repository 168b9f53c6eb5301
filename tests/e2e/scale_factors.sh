#!/usr/bin/env bash
# The scale the user asks for (QT_SCALE_FACTOR) on a 1280x1024 screen, factor by factor: the size of
# the splash it gives and the one line it prints, if any. A factor that is not a positive number is
# ignored; one at which the largest window (the gallery) would not fit gives the largest quarter step
# that does. At 3 the open device and the gallery then lie within the screen.
# Usage: scale_factors.sh <talvero-binary> <data-folder>
set -euo pipefail

x_screen=1280x1024x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x
screen_w=1280
screen_h=1024

ignored() { echo "talvero: QT_SCALE_FACTOR=$1 is not a positive number; it is ignored"; }
fitted() { echo "talvero: the windows would not fit the screen at QT_SCALE_FACTOR=$1; using $2"; }
# factor (or "unset"), the splash's size, what the program says
rows=(
  "unset|257x173|"
  "1|257x173|"
  "2|514x346|"
  "2.5|643x433|"
  "3|643x433|$(fitted 3 2.5)"
  "10|643x433|$(fitted 10 2.5)"
  "100|643x433|$(fitted 100 2.5)"
  "0|257x173|$(ignored 0)"
  "-2|257x173|$(ignored -2)"
  "abc|257x173|$(ignored abc)"
  "inf|257x173|$(ignored inf)"
)

# Side by side, each in a data folder of its own.
pids=()
for i in "${!rows[@]}"; do
  IFS='|' read -r factor _ _ <<<"${rows[$i]}"
  cp -r "$scratch/data" "$scratch/data-$i"
  if [[ $factor == unset ]]; then setting=(-u QT_SCALE_FACTOR); else setting=("QT_SCALE_FACTOR=$factor"); fi
  (cd "$scratch/data-$i" && exec env "${setting[@]}" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$binary") \
    >"$scratch/out-$i" 2>&1 &
  pids[$i]=$!
  helper_pids="$helper_pids $!"
done

splash_of() { x xdotool search --all --onlyvisible --pid "$1" --name '^Splash$' 2>/dev/null | head -n1; }
# These are not start_app's program: a row that ends early shows as its 20 s running out.
wait_guard=""
failed=0
for i in "${!rows[@]}"; do
  IFS='|' read -r factor size line <<<"${rows[$i]}"
  splash=$(wait_for 20 splash_of "${pids[$i]}") || { echo "FAIL: $factor: no splash within 20 s" >&2; failed=1; continue; }
  g=$(geometry "$splash")
  said=$(cat "$scratch/out-$i")
  if [[ ${g%%+*} != "$size" || $said != "$line" ]]; then
    echo "FAIL: QT_SCALE_FACTOR $factor: splash $g, expected $size; said '$said', expected '$line'" >&2
    failed=1
  else
    echo "QT_SCALE_FACTOR $factor: splash $g${said:+, '$said'}"
  fi
done
for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
helper_pids=""
wait_guard=app_alive
((failed == 0)) || exit 1

# Fails unless window $1 lies within the screen.
within_screen() {
  local g w h left top
  g=$(geometry "$1") || fail "cannot read the geometry of $2"
  IFS='x+' read -r w h left top <<<"$g"
  say "$2: $g"
  ((left >= 0 && top >= 0 && left + w <= screen_w && top + h <= screen_h)) ||
    fail "$2 ($g) runs past the ${screen_w}x$screen_h screen"
}
start_app QT_SCALE_FACTOR=3 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
scale=2.5
viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no viewer within 30 s"
viewer=$(head -n1 <<<"$viewer")
scaled() { awk -v v="$1" -v s="$scale" 'BEGIN {printf "%d", v * s + 0.5}'; }
x xdotool mousemove --window "$viewer" "$(scaled 100)" "$(scaled 150)" click --repeat 2 --delay 80 1 ||
  fail "xdotool could not double-click"
is_open() { [[ $(geometry "$viewer") == "$(scaled 381)"x* ]] && echo yes; }
wait_for 15 is_open >/dev/null || fail "the device did not open: $(geometry "$viewer")"
within_screen "$viewer" "the open device"
x xdotool mousemove --window "$viewer" "$(scaled 276)" "$(scaled 202)" click 1 || fail "xdotool could not click the gallery square"
gallery=$(wait_for 10 find_visible Rezo-Ziviro '^Rezo-Ziviro') || fail "the gallery square opened no gallery"
within_screen "$(head -n1 <<<"$gallery")" "the gallery"
echo PASS
