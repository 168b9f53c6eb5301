#!/usr/bin/env bash
# The error box raised from inside a modal dialog paints, under a real window manager: the program
# runs in a folder without save/, the gallery's first icon is clicked, and the box that reports
# "Cannot create file save/001.ico." must show its face, not a black rectangle under its title bar.
# Then Enter closes it, the gallery is still open and no save/ folder was made.
# It reads the box's own window. Under openbox the screen can still show that place black while
# the window holds a painted box (a dialog that is not moved after it maps): this does not see that.
# Usage: error_box.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x
start_wm
echo "openbox manages the screen"

rm -rf "$scratch/data/save"
start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
viewer=$(wait_for 30 find_visible 'Talvero Versão 3.01' '^Talvero Vers') || fail "no viewer window"
viewer=$(head -n1 <<<"$viewer")
x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
is_open() { local g; g=$(geometry "$viewer") && [[ $g == 381x315+* ]] && echo yes; }
wait_for 15 is_open >/dev/null || fail "the device did not open: $(geometry "$viewer" || echo '?')"
x xdotool mousemove --window "$viewer" 276 202 click 1 || fail "xdotool could not click the gallery square"
gallery=$(wait_for 10 find_visible Rezo-Ziviro '^Rezo-Ziviro') || fail "the gallery square opened no gallery"
gallery=$(head -n1 <<<"$gallery")
say "gallery $gallery open"

x xdotool mousemove --window "$gallery" 32 24 click 1 || fail "xdotool could not click icon 1"
box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box after icon 1 without save/"
box=$(head -n1 <<<"$box")
g=$(geometry "$box") || fail "cannot read the error box's geometry"
say "error box $box: $g"

# A box that paints shows one background colour all along its client area's edges, around its icon,
# text and button. One that does not shows black, or whatever lay under it (here the gallery's icons,
# which some of these points meet wherever the box lies).
read -r width height < <(sed 's/^\([0-9]*\)x\([0-9]*\)+.*/\1 \2/' <<<"$g")
edge_points=()
for ((px = 3; px < width - 3; px += 12)); do edge_points+=("$px 3" "$px $((height - 4))"); done
for ((py = 15; py < height - 4; py += 12)); do edge_points+=("3 $py" "$((width - 4)) $py"); done
edge_colours() {
  local at
  for at in "${edge_points[@]}"; do
    # shellcheck disable=SC2086  # x and y
    pixel "$box" $at 2>/dev/null || echo '?'
  done | sort | uniq -c | sort -rn | awk '{printf "%s%s x%s", (NR > 1 ? ", " : ""), $2, $1}'
}
painted() { local c; c=$(edge_colours) && [[ $c =~ ^[0-9a-f]{6}\ x[0-9]+$ && $c != 000000* ]] && echo "$c"; }
face=$(wait_for 5 painted) || fail "the error box has not painted 5 s after it appeared: its edges show $(edge_colours)"
say "the error box painted: its edges are all ${face% x*} (${#edge_points[@]} points)"

x xdotool key Return || fail "xdotool could not press Enter"
box_gone() { [[ -z $(find_visible talvero '^talvero$') ]] && echo yes; }
wait_for 5 box_gone >/dev/null || fail "the error box did not close on Enter"
[[ -n $(find_visible Rezo-Ziviro '^Rezo-Ziviro') ]] || fail "the gallery closed with the error box"
[[ ! -e $scratch/data/save ]] || fail "the gallery created a save/ folder"
say "Enter closed the box; the gallery stays open and no save/ was made"

"$scratch/xclose" "$gallery" || fail "could not ask the gallery to close"
wait_for 10 box_gone >/dev/null
"$scratch/xclose" "$viewer" || fail "could not ask the viewer to close"
expect_exit 0
echo "PASS"
