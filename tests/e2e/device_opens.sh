#!/usr/bin/env bash
# Starts the real program under its own virtual X server and drives it as a user:
# splash, then the closed device, a double-click that opens it, music on and off, and a close that
# ends it while a tune plays; then a second run through the control panel that leaves by the Exit square.
# Usage: device_opens.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x

# SDL's disk driver writes what the output plays, at the pace of a device: what a listener would hear.
output=$scratch/output.raw
start_app SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$output" QT_QPA_PLATFORM=xcb

# 1. The splash: a borderless 257x173 card.
splash=$(wait_for 20 find_visible Splash '^Splash$') || fail "no visible window named 'Splash' within 20 s"
splash=$(head -n1 <<<"$splash")
g=$(geometry "$splash") || fail "cannot read the splash geometry"
say "splash window $splash: $g"
[[ $g == 257x173+* ]] || fail "splash is $g, expected 257x173"
# Frameless under any window manager: override-redirect, a splash-type window, or Motif hints without decorations.
hints=$(x xprop -id "$splash" _MOTIF_WM_HINTS 2>/dev/null || true)
redirect=$(x xwininfo -id "$splash" 2>/dev/null | grep -c 'Override Redirect State: yes' || true)
splash_type=$(x xprop -id "$splash" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -c '_NET_WM_WINDOW_TYPE_SPLASH' || true)
if [[ $redirect == 0 && $splash_type == 0 ]]; then
  # Motif hints: flags, functions, decorations; bit 1 of flags says decorations are given.
  read -r flags _ decorations _ < <(sed -n 's/.*= *//p' <<<"$hints" | tr -d ',' ) || true
  [[ -n ${flags:-} ]] && (((flags & 2) && decorations == 0)) ||
    fail "splash asks for a frame (no override-redirect, _MOTIF_WM_HINTS: ${hints:-none})"
fi

# 2. The closed device replaces the splash about 5.5 s after start.
viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no visible window named '$viewer_name' within 30 s"
viewer=$(head -n1 <<<"$viewer")
shown_ms=$(($(now_ms) - t_start))
say "viewer window $viewer appeared"
((shown_ms >= 5000)) || fail "viewer appeared after $shown_ms ms, expected about 5500 ms"
gone() { [[ -z $(find_visible Splash '^Splash$') ]] && echo gone; }
wait_for 10 gone >/dev/null || fail "splash is still visible beside the viewer"
closed_at() { local g; g=$(geometry "$viewer") && [[ $g == "201x315+226+68" ]] && echo "$g"; }
wait_for 10 closed_at >/dev/null || fail "closed viewer is $(geometry "$viewer" || echo '?'), expected 201x315 at 226,68"
say "closed device: 201x315 at 226,68; splash gone"

# 3. A double-click on the face opens the device: 381 wide at left 130.
x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
say "double-clicked the face at 100,150"
opened_at() { local g; g=$(geometry "$viewer") && [[ $g == "381x315+130+68" ]] && echo "$g"; }
wait_for 15 opened_at >/dev/null || fail "after the double-click the viewer is $(geometry "$viewer" || echo '?'), expected 381x315 at 130,68"
say "open device: 381x315 at 130,68"

# Peak of the last $1 ms of the output (16-bit stereo at 44100 frames a second).
output_peak() {
  tail -c $(($1 * 441 / 10 * 4)) "$output" | od -An -v -td2 |
    awk '{for (i = 1; i <= NF; ++i) { v = $i < 0 ? -$i : $i; if (v > m) m = v }} END {print m + 0}'
}
# The music from the dialog "Som": "Musica 3" and "&OK"; it sounds at the output and the lamp
# turns lime; "Som - Desligar" stops it and turns the lamp green.
music_on_and_off() {
  local dialog peak
  x xdotool mousemove --window "$viewer" 237 244 click 1 || fail "xdotool could not click 'Som - Ligar'"
  dialog=$(wait_for 10 find_visible Som '^Som$') || fail "no dialog 'Som' after a click on 'Som - Ligar'"
  dialog=$(head -n1 <<<"$dialog")
  say "music dialog $dialog: $(geometry "$dialog")"
  [[ $(geometry "$dialog") == 256x127+* ]] || fail "the dialog is $(geometry "$dialog"), expected 256x127"
  x xdotool mousemove --window "$dialog" 36 75 click 1 || fail "xdotool could not choose 'Musica 3'"
  sleep 0.3
  x xdotool mousemove --window "$dialog" 206 34 click 1 || fail "xdotool could not press '&OK'"
  closed() { [[ -z $(find_visible Som '^Som$') ]] && echo closed; }
  wait_for 10 closed >/dev/null || fail "the dialog 'Som' is still open after '&OK'"
  lamp_is() { [[ $(pixel "$viewer" 66 217) == "$1" ]] && echo yes; }
  wait_for 5 lamp_is 00ff00 >/dev/null || fail "the music lamp is $(pixel "$viewer" 66 217), expected lime 00ff00"
  sleep 2  # past the click's effect: only the music sounds now
  peak=$(output_peak 1000)
  say "music on: lamp lime, peak of the last second at the output $peak"
  ((peak > 500)) || fail "no music at the output (peak $peak)"

  x xdotool mousemove --window "$viewer" 260 244 click 1 || fail "xdotool could not click 'Som - Desligar'"
  wait_for 5 lamp_is 008000 >/dev/null || fail "the music lamp is $(pixel "$viewer" 66 217) after 'Som - Desligar', expected green 008000"
  # The notes' release and the reverb die away.
  quiet() { (($(output_peak 1000) == 0)) && echo yes; }
  wait_for 8 quiet >/dev/null || fail "the output still sounds 8 s after 'Som - Desligar' (peak $(output_peak 1000))"
  say "music off: lamp green, the output silent for a second"

  # On again, the choice kept: the close below ends the program while a tune plays.
  x xdotool mousemove --window "$viewer" 237 244 click 1 || fail "xdotool could not click 'Som - Ligar'"
  wait_for 10 find_visible Som '^Som$' >/dev/null || fail "no dialog 'Som' the second time"
  x xdotool key --clearmodifiers alt+o || fail "xdotool could not press Alt+O"
  wait_for 10 closed >/dev/null || fail "Alt+O did not confirm the dialog"
  wait_for 5 lamp_is 00ff00 >/dev/null || fail "the music lamp is not lime after Alt+O"
  say "music on again with Alt+O"
}
music_on_and_off

# 4. Closing the viewer ends the program with status 0.
close_request "$viewer" || fail "could not ask the viewer to close"
say "sent WM_DELETE_WINDOW to the viewer"
close_sent=$(now_ms)
expect_exit 0
(($(now_ms) - close_sent < 2000)) || fail "the program took $(($(now_ms) - close_sent)) ms to end"

# 5. A second run, through the control panel: search by typing, save an icon, About, and the Exit square.
panel_walk() {
  pixel_is() { local p; p=$(pixel "$1" "$2" "$3" 2>/dev/null) && [[ $p == "$4" ]] && echo "$p"; }
  expect_pixel() {  # window x y rrggbb what
    wait_for 10 pixel_is "$1" "$2" "$3" "$4" >/dev/null ||
      fail "$5 is $(pixel "$1" "$2" "$3" 2>/dev/null || echo '?') at $2,$3, expected $4"
  }
  press() { x xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "xdotool could not click at $2,$3"; }
  dialog() { wait_for 10 find_visible "$1" "^$2" | head -n1; }
  shown_windows() {
    local wid names=""
    for wid in $(x xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
      names="$names '$(x xdotool getwindowname "$wid" 2>/dev/null)'"
    done
    echo "${names:- none}"
  }
  closed() { [[ -z $(find_visible "$1" "^$2") ]] && echo closed; }
  blue=0000ff aqua=00ffff

  rm -f "$scratch/data/save/"*.ico
  start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
  viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no viewer in the second run"
  viewer=$(head -n1 <<<"$viewer")
  x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
  wait_for 15 opened_at >/dev/null || fail "the device did not open in the second run"
  # Client points inside the squares, clear of the lamps' letters.
  expect_pixel "$viewer" 244 185 "$blue" "the power lamp before any entry"

  # Search: typed in small letters, Enter shows entry 025, whose power lamp is yellow and attack lamp red.
  press "$viewer" 252 202
  search=$(dialog Procurar Procurar) || fail "the search square opened no 'Procurar' window; shown:$(shown_windows)"
  expect_pixel "$viewer" 244 194 "$aqua" "the search square while its dialog is open"
  press "$search" 60 58
  # Keys go to the focused window through the server. Given --window, xdotool picks the server or a
  # sent event per key by the focus of the moment: Enter closes the dialog between its press and its
  # release, the release goes as a sent event, and the server holds Enter down and repeats it into
  # whatever window comes next (the About box, which its OK button then closes).
  x xdotool type --delay 20 pikachu || fail "xdotool could not type"
  x xdotool key Return || fail "xdotool could not press Enter"
  [[ -z $(held_keys) ]] || fail "the server still holds keys $(held_keys)down after Enter"
  wait_for 10 closed Procurar Procurar >/dev/null || fail "the search dialog stayed open after Enter"
  expect_pixel "$viewer" 244 185 ffff00 "the power lamp of entry 025"
  expect_pixel "$viewer" 268 185 ff0000 "the attack lamp of entry 025"
  expect_pixel "$viewer" 244 194 "$blue" "the search square after its dialog closed"
  say "searched for 'pikachu': entry 025's lamps are shown"

  # Gallery: icon 54 (row 5, column 6) goes to save/054.ico as stored; Sair closes.
  press "$viewer" 276 202
  gallery=$(dialog Rezo-Ziviro Rezo-Ziviro) || fail "the gallery square opened no 'Rezo-Ziviro' window; shown:$(shown_windows)"
  press "$gallery" 232 184
  saved() { cmp -s "$scratch/data/save/054.ico" "$data/../resources/gallery/icon54.ico" && echo same; }
  wait_for 10 saved >/dev/null || fail "save/054.ico is not the stored icon 54"
  [[ $(ls -A "$scratch/data/save" | grep -vx .gitkeep) == 054.ico ]] || fail "save/ holds more than 054.ico: $(ls -A "$scratch/data/save")"
  press "$gallery" 253 340
  wait_for 10 closed Rezo-Ziviro Rezo-Ziviro >/dev/null || fail "Sair did not close the gallery"
  expect_pixel "$viewer" 268 194 "$blue" "the gallery square after its dialog closed"
  say "saved icon 54 into save/054.ico"

  # About: opened by its square, closed by its close box. The box, centred, covers the square meanwhile.
  press "$viewer" 324 202
  about=$(dialog 'Sobre Talvero...' 'Sobre Talvero') || fail "the About square opened no 'Sobre Talvero...' window; shown:$(shown_windows)"
  close_request "$about" || fail "could not ask the About box to close"
  wait_for 10 closed 'Sobre Talvero...' 'Sobre Talvero' >/dev/null || fail "the About box stayed open"
  expect_pixel "$viewer" 316 194 "$blue" "the About square after the box closed"
  say "opened and closed the About box"

  # Exit: the program ends with status 0.
  press "$viewer" 300 202
  expect_exit 0
}
panel_walk
echo "PASS"
