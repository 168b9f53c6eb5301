#!/usr/bin/env bash
# The program from the keyboard alone, as a user without a mouse takes it, under its own X server
# and a window manager, with not one mouse event: opens the device, searches, saves a gallery icon,
# opens and closes the About box, turns the music on and off, and leaves by the Exit square.
# Usage: keyboard_walk.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x
start_wm

# Whatever the program hands to the desktop's opener is recorded, never opened.
mkdir -p "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$*" >>"$scratch/launched"
SH
chmod +x "$scratch/bin/xdg-open"
: >"$scratch/launched"
rm -f "$scratch/data/save/"*.ico

start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb PATH="$scratch/bin:$PATH"
viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no viewer within 30 s"
viewer=$(head -n1 <<<"$viewer")

# Keys go to whichever window has the keyboard, as typed; each step first waits for the right one.
has_keyboard() { [[ $(focused_window) == "$1" ]] && echo yes; }
keyboard_to() {  # window what
  wait_for 10 has_keyboard "$1" >/dev/null || fail "$2 does not have the keyboard (window $(focused_window) has)"
}
keys() { x xdotool key --delay 60 "$@" || fail "xdotool could not press $*"; }
colour_is() { [[ $(pixel "$1" "$2" "$3") == "$4" ]] && echo yes; }
expect_colour() {  # window x y rrggbb what
  wait_for 5 colour_is "$1" "$2" "$3" "$4" >/dev/null || fail "$5 is $(pixel "$1" "$2" "$3"), expected $4"
}
dialog_up() {  # caption: prints its X window once it is shown and has the keyboard
  local wid
  wid=$(wait_for 10 find_visible "$1" "^${1%%[.]*}") || fail "no window '$1'"
  wid=$(head -n1 <<<"$wid")
  keyboard_to "$wid" "the window '$1'"
  expect_fixed_size "$wid" "the window '$1'"
  echo "$wid"
}
dialog_gone() { [[ -z $(find_visible "$1" "^${1%%[.]*}") ]] && echo yes; }
expect_closed() {
  wait_for 10 dialog_gone "$1" >/dev/null || fail "the window '$1' stayed open"
  keyboard_to "$viewer" "the viewer, once '$1' closed,"
}
client_width() { geometry "$viewer" | cut -dx -f1; }
width_is() { [[ $(client_width) == "$1" ]] && echo yes; }
blue=0000ff aqua=00ffff

# --- Open: the face has the keyboard from the start, and is the closed device's one stop -------------
keyboard_to "$viewer" "the closed device"
[[ $(client_width) == 201 ]] || fail "the closed device is $(geometry "$viewer") wide, expected 201"
expect_fixed_size "$viewer" "the closed device"
keys Tab shift+Tab Return
wait_for 10 width_is 381 >/dev/null || fail "Enter on the face did not open the device: $(geometry "$viewer")"
expect_colour "$viewer" 30 36 "$aqua" "the lens lamp 200 ms after opening"
say "Tab and Shift+Tab stay on the face; Enter: the device is open"

# --- Search: Tab to "Procurar", Enter; type the name and Enter --------------------------------------
keys Tab Return
search=$(dialog_up Procurar)
expect_colour "$viewer" 244 194 "$aqua" "the search square while its dialog is open"
x xdotool type --delay 40 pikachu || fail "xdotool could not type"
keys Return
expect_closed Procurar
expect_colour "$viewer" 244 185 ffff00 "the power lamp of entry 025"
expect_colour "$viewer" 268 185 ff0000 "the attack lamp of entry 025"
expect_colour "$viewer" 244 194 "$blue" "the search square after its dialog closed"
say "searched for 'pikachu' by Enter: entry 025's lamps, the square blue again"

# --- Gallery: Tab to "Rezo-ziviro", Enter; Tab to the icons, arrows to icon 54, Enter; Alt+S --------
keys Tab Return
gallery=$(dialog_up Rezo-Ziviro)
keys Tab Right Right Right Right Right Down Down Down Down Return
saved() { cmp -s "$scratch/data/save/054.ico" "$data/../resources/gallery/icon54.ico" && echo same; }
wait_for 10 saved >/dev/null || fail "icon 54 was not saved as stored: $(ls -A "$scratch/data/save")"
[[ $(ls -A "$scratch/data/save" | grep -vx .gitkeep) == 054.ico ]] || fail "save/ holds more than 054.ico: $(ls -A "$scratch/data/save")"
keys alt+s
expect_closed Rezo-Ziviro
expect_colour "$viewer" 268 194 "$blue" "the gallery square after its dialog closed"
say "five rights and four downs chose icon 54, Enter saved it as save/054.ico; Alt+S closed the gallery"

# --- About: two Tabs on to "Sobre", Enter; Tab to the link, Enter; Esc closes it as its close box -----
keys Tab Tab Return
about=$(dialog_up 'Sobre Talvero...')
keys Tab Return
page_asked() { grep -q '^http://' "$scratch/launched" && echo yes; }
wait_for 5 page_asked >/dev/null || fail "Enter on the link asked the desktop for nothing: $(cat "$scratch/launched")"
expect_still_visible 'Sobre Talvero...' '^Sobre Talvero' "the About box closed on its link"
keys Escape
expect_closed 'Sobre Talvero...'
expect_colour "$viewer" 316 194 "$blue" "the About square after the box closed"
say "the About link asked for $(head -n1 "$scratch/launched"); Esc closed the box"

# --- Music: Tab to "Som - Ligar", Enter; a tune by the arrows, Alt+O; Tab, Enter: off ----------------
lamp_is() { colour_is "$viewer" 66 217 "$1"; }
keys Tab Return
som=$(dialog_up Som)
# "&OK" is disabled until a tune is chosen: the keyboard starts on "&Cancelar", the tunes come next,
# none chosen; Down moves to the second and chooses it, which enables "&OK".
keys Tab Down alt+o
expect_closed Som
wait_for 5 lamp_is 00ff00 >/dev/null || fail "the music lamp is $(pixel "$viewer" 66 217) after Alt+O, expected lime"
keys Tab Return
wait_for 5 lamp_is 008000 >/dev/null || fail "the music lamp is $(pixel "$viewer" 66 217) after 'Som - Desligar', expected green"
say "'Musica 2' chosen by Down and confirmed by Alt+O: the lamp lime; Enter on 'Som - Desligar': green"

# --- Exit: back over "Som - Ligar" and "Sobre" to "Sair", Enter ----------------------------------------
keys shift+Tab shift+Tab shift+Tab Return
expect_exit 0
echo "PASS"
