#!/usr/bin/env bash
# One long walk through the program as a person would take it, under its own X server, with
# sound going to a PulseAudio null sink (run under tests/support/pulse-null.sh) whose monitor is
# recorded, and the windows read through the accessibility bus as a screen reader reads them.
# It checks what a person sees (captions, positions, colours at the lamps and squares, texts),
# hears (that an effect or a tune sounded) and gets (files in save/, what would be launched,
# the exit status), and then the failure paths.
# Usage: pulse-null.sh user_walk.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
[[ -n ${PULSE_SERVER:-} ]] || fail "no PULSE_SERVER: run me under tests/support/pulse-null.sh"
command -v parecord >/dev/null || fail "parecord is not installed (scripts/install-deps.sh)"
start_x
start_a11y_bus

# Whatever the program hands to the desktop's opener is recorded, never opened.
mkdir -p "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<SH
#!/bin/sh
printf '%s|%s\n' "\$PWD" "\$*" >>"$scratch/launched"
SH
chmod +x "$scratch/bin/xdg-open"
: >"$scratch/launched"

# Everything the sink plays, from now on.
parecord --device=talvero_null.monitor --raw --format=s16le --rate=44100 --channels=2 \
  --latency-msec=20 "$scratch/heard.raw" 2>"$scratch/parecord.log" &
helper_pids="$helper_pids $!"
heard_mark() { stat -c %s "$scratch/heard.raw" 2>/dev/null || echo 0; }
# Loudest sample recorded since byte offset $1.
peak_since() {
  /usr/bin/python3 - "$scratch/heard.raw" "$1" <<'PY'
import array, sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]) // 4 * 4)
    data = f.read()
samples = array.array("h")
samples.frombytes(data[: len(data) // 2 * 2])
print(max((abs(s) for s in samples), default=0))
PY
}
# Fails unless something louder than silence reached the sink since mark $1, within 10 s: a bound
# for a machine under load, not the effect's latency, which its benchmark measures.
expect_heard() {
  local mark=$1 what=$2
  loud() { (($(peak_since "$mark") > 500)) && echo yes; }
  wait_for 10 loud >/dev/null || fail "$what: nothing was heard at the sound server"
  say "heard $what"
}

start_app QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=pulseaudio \
  PATH="$scratch/bin:$PATH"
mark=$(heard_mark)

# --- Start: the splash for 5.5 s with the start jingle, then the closed device ---------------
splash=$(wait_for 20 find_visible Splash '^Splash$') || fail "no splash within 20 s"
splash=$(head -n1 <<<"$splash")
[[ $(geometry "$splash") == 257x173+* ]] || fail "the splash is $(geometry "$splash"), expected 257x173"
expect_heard "$mark" "the start jingle"
viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no viewer within 30 s"
viewer=$(head -n1 <<<"$viewer")
closed_at() { [[ $(geometry "$viewer") == "201x315+$1+68" ]] && echo yes; }
wait_for 10 closed_at 226 >/dev/null || fail "the closed device is $(geometry "$viewer"), expected 201x315 at 226,68"
[[ -z $(find_visible Splash '^Splash$') ]] || fail "the splash is still up beside the viewer"
say "closed device at 226,68"

# --- Open ---------------------------------------------------------------------------------------
# Controls by their place on the device (client coordinates: there is no window manager).
click_at() { x xdotool mousemove --window "$viewer" "$1" "$2" click "${3:-1}" || fail "xdotool could not click at $1,$2"; }
double_click_face() { x xdotool mousemove --window "$viewer" 180 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"; }
colour_is() { [[ $(pixel "$viewer" "$1" "$2") == "$3" ]] && echo yes; }
expect_colour() {  # x y rrggbb what
  wait_for 10 colour_is "$1" "$2" "$3" >/dev/null || fail "$4 is $(pixel "$viewer" "$1" "$2"), expected $3"
}
open_at() { [[ $(geometry "$viewer") == "381x315+130+68" ]] && echo yes; }
double_click_face
wait_for 10 open_at >/dev/null || fail "the open device is $(geometry "$viewer"), expected 381x315 at 130,68"
expect_colour 30 36 00ffff "the lens lamp 200 ms after opening"
expect_colour 66 217 008000 "the music lamp"
say "open device at 130,68, lens lamp aqua, music lamp green"

# --- The list, by keyboard and through the screen reader ----------------------------------------
list_reads() { wait_line "list\t$1\t" 10 controls talvero "$viewer_name"; }
controls_hold() {  # line...
  local controls line
  controls=$(reader controls talvero "$viewer_name")
  for line in "$@"; do
    grep -qxF -- "$(printf '%b' "$line")" <<<"$controls" ||
      fail "the screen reader finds no '$(printf '%b' "$line")' in the viewer; it reads: $(tr '\t\n' ' |' <<<"$controls")"
  done
}
# A click gives the list the keyboard (and picks the entry in view, 001); the arrow goes on from there.
click_at 290 16
list_reads "001 - Bulbasaur" || fail "a click on the list did not pick entry 001"
x xdotool key --window "$viewer" Right || fail "xdotool could not press Right"
list_reads "002 - Ivysaur" || fail "the right arrow did not pick entry 002"
controls_hold "text\tTipo :\tPlanta e Veneno" "text\tEvolui para :\tVenusaur"
say "the list picks 002 by keyboard; its type and evolution read aloud"

# --- Navigation at both ends ----------------------------------------------------------------------
mark=$(heard_mark)
click_at 333 288  # ">>"
list_reads "150 - Mewtwo" || fail "'>>' did not go to the last entry"
expect_heard "$mark" "the '>>' effect"
click_at 144 266  # pad: next, at the end
list_reads "150 - Mewtwo" || fail "next at the end moved away from 150"
click_at 247 288  # "<<"
list_reads "001 - Bulbasaur" || fail "'<<' did not go to the first entry"
click_at 119 266  # pad: back, at the start: the highlight goes, the screen keeps 001
screen_reads() { wait_line "label\t$1\t" 10 controls talvero "$viewer_name"; }
screen_reads "001 - Bulbasaur" || fail "back at the start changed the entry on the screen"
click_at 144 266
list_reads "002 - Ivysaur" || fail "next did not step to 002"
# The entry lamp blinks once an entry was chosen: red and maroon in turn, a second each.
expect_colour 46 186 ff0000 "the blinking entry lamp (red phase)"
expect_colour 46 186 800000 "the blinking entry lamp (maroon phase)"
say "navigation: '>>' 150, next stays, '<<' 001, back keeps 001 on the screen, next 002"

# --- Read-me: handed to the desktop's opener, once per press ----------------------------------------
click_at 60 270
click_at 60 270
launched_twice() { (($(grep -c '|readme.txt$' "$scratch/launched") == 2)) && echo yes; }
wait_for 5 launched_twice >/dev/null || fail "two presses of the read-me pad launched: $(cat "$scratch/launched")"
grep -q "^$scratch/data|readme.txt$" "$scratch/launched" || fail "the read-me was not opened in the working folder: $(cat "$scratch/launched")"
say "the read-me pad asked the desktop to open readme.txt, twice"

gone() { [[ -z $(find_visible talvero '^talvero$') ]] && echo yes; }

# --- The dialogs: each square aqua exactly while its dialog is open --------------------------------
shown_dialog() {  # caption: waits until the reader finds it showing, prints its X window
  local wid
  wait_line "dialog\t$1\t1" 10 windows talvero || fail "the reader finds no showing dialog '$1': $(reader windows talvero | tr '\t\n' ' |')"
  wid=$(wait_for 10 find_visible "$1" "^${1%%[.]*}") || fail "no X window '$1'"
  head -n1 <<<"$wid"
}
dialog_gone() { [[ -z $(find_visible "$1" "^${1%%[.]*}") ]] && echo yes; }
expect_closed() { wait_for 10 dialog_gone "$1" >/dev/null || fail "the dialog '$1' stayed open"; }
blue=0000ff aqua=00ffff

# Search by typing in small letters; Enter jumps to entry 025.
mark=$(heard_mark)
click_at 252 202
search=$(shown_dialog Procurar)
expect_heard "$mark" "the search square's effect"
expect_colour 244 194 "$aqua" "the search square while its dialog is open"
x xdotool type --delay 20 pikachu || fail "xdotool could not type"
edit_reads() { reader controls talvero Procurar | awk -F'\t' -v t="$1" '$1 == "text" && $3 == t {print "yes"}'; }
wait_for 5 edit_reads PIKACHU >/dev/null ||
  fail "the search edit does not read PIKACHU: $(reader controls talvero Procurar | tr '\t\n' ' |')"
x xdotool key Return || fail "xdotool could not press Enter"
expect_closed Procurar
list_reads "025 - Pikachu" || fail "the search for pikachu did not show entry 025"
expect_colour 244 185 ffff00 "the power lamp of entry 025"
expect_colour 244 194 "$blue" "the search square after its dialog closed"
say "typed 'pikachu', read back as PIKACHU; Enter showed 025 and the square is blue again"

# The gallery: icon 54 lands in save/ as stored; without save/ the click is reported.
click_at 276 202
gallery=$(shown_dialog Rezo-Ziviro)
# (the gallery, centred on the screen, covers its square meanwhile)
x xdotool mousemove --window "$gallery" 232 184 click 1
saved() { cmp -s "$scratch/data/save/054.ico" "$data/../resources/gallery/icon54.ico" && echo same; }
wait_for 10 saved >/dev/null || fail "save/054.ico is not the stored icon 54: $(ls -l "$scratch/data/save")"
mv "$scratch/data/save" "$scratch/data/save.away"
x xdotool mousemove --window "$gallery" 232 184 click 1
box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box for the missing save/ folder"
reader controls talvero talvero | cut -f2 | grep -qxF "Cannot create file save/054.ico." ||
  fail "the error box does not read 'Cannot create file save/054.ico.': $(reader controls talvero talvero | tr '\t\n' ' |')"
x xdotool key Return || fail "xdotool could not press Enter"
wait_for 5 gone >/dev/null || fail "the error box did not close on Enter"
[[ ! -e $scratch/data/save ]] || fail "the gallery created a save/ folder"
mv "$scratch/data/save.away" "$scratch/data/save"
expect_still_visible Rezo-Ziviro '^Rezo-Ziviro' "the gallery closed after the error"
x xdotool mousemove --window "$gallery" 253 340 click 1  # Sair
expect_closed Rezo-Ziviro
expect_colour 268 194 "$blue" "the gallery square after its dialog closed"
say "icon 54 saved as save/054.ico; without save/ 'Cannot create file save/054.ico.' and no folder made"

# The About box: its link asks the desktop to open the update page; OK closes it, then a sound.
click_at 324 202
about=$(shown_dialog 'Sobre Talvero...')
controls=$(reader controls talvero 'Sobre Talvero...')
grep -qF "Atualizar o Talvero na Ondravel" <<<"$controls" || fail "the About box reads no update link: $(tr '\t\n' ' |' <<<"$controls")"
grep -qF "Versão $version" <<<"$controls" || fail "the About box reads no version: $(tr '\t\n' ' |' <<<"$controls")"
: >"$scratch/launched"
x xdotool mousemove --window "$about" 40 87 click 1
page_asked() { grep -q '|http://' "$scratch/launched" && echo yes; }
wait_for 5 page_asked >/dev/null || fail "the link asked the desktop for nothing: $(cat "$scratch/launched")"
expect_still_visible 'Sobre Talvero...' '^Sobre Talvero' "the About box closed on its link"
mark=$(heard_mark)
x xdotool mousemove --window "$about" 133 213 click 1  # OK
expect_closed 'Sobre Talvero...'
expect_heard "$mark" "the sound after the About box"
expect_colour 316 194 "$blue" "the About square after the box closed"
say "the About link asked for $(cut -d'|' -f2 "$scratch/launched"); OK closed the box"

# --- Music: on from the dialog "Som", heard at the sound server, off again ------------------------
# Loudest sample of the last $1 ms recorded.
peak_of_last() {
  local size
  size=$(heard_mark)
  peak_since $((size > $1 * 441 / 10 * 4 ? size - $1 * 441 / 10 * 4 : 0))
}
lamp_is() { [[ $(pixel "$viewer" 66 217) == "$1" ]] && echo yes; }
click_at 237 244  # "Som - Ligar"
som=$(shown_dialog Som)
x xdotool mousemove --window "$som" 36 35 click 1 || fail "xdotool could not choose 'Musica 1'"
x xdotool mousemove --window "$som" 206 34 click 1 || fail "xdotool could not press '&OK'"
expect_closed Som
wait_for 5 lamp_is 00ff00 >/dev/null || fail "the music lamp is $(pixel "$viewer" 66 217), expected lime 00ff00"
sleep 2  # past the click's effect: only the music sounds now
(($(peak_of_last 1000) > 500)) || fail "no music at the sound server after confirming 'Musica 1'"
say "'Musica 1' confirmed: the lamp is lime and the music is heard"
click_at 260 244  # "Som - Desligar"
wait_for 5 lamp_is 008000 >/dev/null || fail "the music lamp is $(pixel "$viewer" 66 217) after 'Som - Desligar', expected 008000"
quiet() { (($(peak_of_last 500) == 0)) && echo yes; }
wait_for 8 quiet >/dev/null || fail "the music still sounds after 'Som - Desligar'"
say "'Som - Desligar': the lamp is green and the sound server hears silence"

# A missing tune: its error, and nothing else changes (the dialog stays, the lamp keeps green).
rm "$scratch/data/sons/music2.mid"
click_at 237 244
som=$(shown_dialog Som)
x xdotool mousemove --window "$som" 36 56 click 1 || fail "xdotool could not choose 'Musica 2'"
x xdotool mousemove --window "$som" 206 34 click 1 || fail "xdotool could not press '&OK'"
box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box for the missing tune"
reader controls talvero talvero | cut -f2 | grep -qxF "Cannot open file sons/music2.mid." ||
  fail "the error box does not read 'Cannot open file sons/music2.mid.': $(reader controls talvero talvero | tr '\t\n' ' |')"
x xdotool key Return || fail "xdotool could not press Enter"
wait_for 5 gone >/dev/null || fail "the error box did not close on Enter"
expect_still_visible Som '^Som$' "the dialog 'Som' closed after the failed confirmation"
[[ $(pixel "$viewer" 66 217) == 008000 ]] || fail "the music lamp turned $(pixel "$viewer" 66 217) on a tune that did not open"
x xdotool mousemove --window "$som" 36 35 click 1 || fail "xdotool could not choose 'Musica 1'"
x xdotool mousemove --window "$som" 206 34 click 1 || fail "xdotool could not press '&OK'"
expect_closed Som
wait_for 5 lamp_is 00ff00 >/dev/null || fail "the music lamp is not lime after 'Musica 1' again"
say "the missing 'Musica 2' reported as 'Cannot open file sons/music2.mid.' with the lamp kept; 'Musica 1' on again"

# --- Close and reopen ---------------------------------------------------------------------------------
# Once the light chain has lit the lens, so that the closed device's dim lamps are the close's doing.
expect_colour 30 36 00ffff "the lens lamp before closing"
double_click_face
wait_for 10 closed_at 229 >/dev/null || fail "the closed device is $(geometry "$viewer"), expected 201x315 at 229,68"
expect_colour 30 36 000080 "the lens lamp of the closed device"
wait_for 8 quiet >/dev/null || fail "the music still sounds after the device closed"
double_click_face
wait_for 10 open_at >/dev/null || fail "the device did not open again"
expect_colour 66 217 008000 "the music lamp after reopening"
sleep 1.5
(($(peak_of_last 1000) == 0)) || fail "reopening the device started the music again"
list_reads "025 - Pikachu" || fail "reopening lost the entry on display"
say "closing stopped the music; closed at 229,68 with the lamps dim, reopened silent on entry 025, music lamp green"

# --- A damaged picture: its error box, and the program goes on ---------------------------------------
head -c 300 "$scratch/data/figuras/026.jpg" >"$scratch/data/figuras/026.part"
mv "$scratch/data/figuras/026.part" "$scratch/data/figuras/026.jpg"
click_at 144 266
box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box for the damaged picture 026"
box=$(head -n1 <<<"$box")
box_text=$(reader controls talvero talvero | cut -f2 | grep -E '^JPEG error #[0-9]+\.$' || true)
[[ -n $box_text ]] || fail "the error box does not read 'JPEG error #N.': $(reader controls talvero talvero | tr '\t\n' ' |')"
x xdotool key Return || fail "xdotool could not press Enter"
wait_for 5 gone >/dev/null || fail "the error box did not close on Enter"
say "damaged 026 reported as '$box_text'; the box closed on Enter"
rm "$scratch/data/figuras/027.jpg"
click_at 144 266
box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box for the missing picture 027"
reader controls talvero talvero | cut -f2 | grep -qxF "Cannot open file figuras/027.jpg." ||
  fail "the error box does not read 'Cannot open file figuras/027.jpg.': $(reader controls talvero talvero | tr '\t\n' ' |')"
x xdotool key Return || fail "xdotool could not press Enter"
wait_for 5 gone >/dev/null || fail "the error box did not close on Enter"
list_reads "027 - Sandshrew" || fail "the list left 027 after the missing picture"
say "missing 027 reported as 'Cannot open file figuras/027.jpg.'; the list stays on 027"

# --- A missing effect: the default sound, and the step still happens ---------------------------------
rm "$scratch/data/sons/bleep.wav"
mark=$(heard_mark)
click_at 144 266
list_reads "028 - Sandslash" || fail "next did not step with its effect file missing"
expect_heard "$mark" "the default sound in place of the missing effect"

# --- Exit: the Exit square ends the program at once, with status 0 -----------------------------------
click_at 300 202
expect_exit 0

# --- No audio device: the program runs, silent ---------------------------------------------------------
start_app QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=no-such-driver
viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no viewer without an audio device"
viewer=$(head -n1 <<<"$viewer")
double_click_face
wait_for 10 open_at >/dev/null || fail "the device did not open without an audio device"
close_request "$viewer" || fail "could not ask the viewer to close"
expect_exit 0
say "without an audio device the device opens and the program ends with status 0"
echo "PASS"
