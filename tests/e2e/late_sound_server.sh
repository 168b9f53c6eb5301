#!/usr/bin/env bash
# The sound server is not up yet when the program starts, as when a login starts the program
# before it: the start jingle finds no server, and once the server is up the next effect connects
# to it and is played there.
# Usage: pulse-restartable.sh late_sound_server.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
[[ -n ${PULSE_SERVER_CTL:-} ]] || fail "no PULSE_SERVER_CTL: run me under tests/support/pulse-restartable.sh"
"$PULSE_SERVER_CTL" kill
start_x

start_app QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=pulseaudio
wait_for 20 find_visible Splash '^Splash$' >/dev/null || fail "no splash within 20 s"
"$PULSE_SERVER_CTL" start || fail "the sound server did not start"
say "the sound server is up, after the start jingle"

# A stream of ours on the server: its name is the program's.
ours_on_server() { pactl list sink-inputs 2>/dev/null | grep -q 'application.name = "Talvero"' && echo yes; }
[[ -z $(ours_on_server) ]] || fail "a stream of the program is on the server before any effect"

device() { x xdotool search --onlyvisible --name '^Talvero Vers' 2>/dev/null | head -n1; }
viewer=$(wait_for 30 device) || fail "no device window within 30 s"
x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
opened() { [[ $(geometry "$viewer") == 381x315+* ]] && echo yes; }
wait_for 15 opened >/dev/null || fail "the device did not open"
x xdotool mousemove --window "$viewer" 333 288 click 1 || fail "xdotool could not click '>>'"
wait_for 5 ours_on_server >/dev/null || fail "the effect after the server came up did not reach it"
say "the effect after the server came up plays on it"
