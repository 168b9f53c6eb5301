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

# Until the program has looked for the server, a stand-in listens at its address and hangs up on
# the first caller: the program finds no server there, and the test knows that it has looked.
socket=${PULSE_SERVER#unix:}
/usr/bin/python3 - "$socket" >"$scratch/stand-in.log" 2>&1 <<'PY' &
import os, socket, sys
path = sys.argv[1]
if os.path.exists(path):
    os.unlink(path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(1)
caller, _ = server.accept()
caller.close()
server.close()
os.unlink(path)
PY
stand_in=$!
helper_pids="$helper_pids $stand_in"
listening() { [[ -S $socket ]] && echo yes; }
wait_guard="" wait_for 10 listening >/dev/null || fail "the stand-in for the server did not listen: $(<"$scratch/stand-in.log")"

start_app QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=pulseaudio
called() { kill -0 "$stand_in" 2>/dev/null || echo yes; }
wait_for 20 called >/dev/null || fail "the program never looked for the sound server"
"$PULSE_SERVER_CTL" start || fail "the sound server did not start"
say "the sound server is up, after the program found none"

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
