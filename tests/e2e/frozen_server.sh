#!/usr/bin/env bash
# Told to end while its X server is stopped, the program is gone within its grace all the same: its
# GUI thread waits on the server for ever, and the end starts as the signal arrives, not when the
# loop returns. The server is resumed afterwards, for the clean-up.
# Usage: frozen_server.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

# The grace (kShutdownGrace) and the time to notice the end.
bound_ms=1000

start_x
start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no viewer window"
viewer=$(head -n1 <<<"$viewer")
# Open, the device blinks and paints without pause.
x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
is_open() { local g; g=$(geometry "$viewer") && [[ $g == 381x315+* ]] && echo yes; }
wait_for 15 is_open >/dev/null || fail "the device did not open: $(geometry "$viewer" || echo '?')"

resume_x() { kill -CONT "$xvfb_pid" 2>/dev/null || true; }
trap 'resume_x; cleanup' EXIT
kill -STOP "$xvfb_pid"
# Its next picture goes to the server, and the GUI thread then waits for the answer (in a futex,
# its X reader thread being the one that reads), as long as the server sleeps.
gui_waits() { [[ $(cat "/proc/$app_pid/wchan" 2>/dev/null) == *futex* ]] && echo yes; }
wait_for 10 gui_waits >/dev/null || fail "the GUI thread never waited on the stopped server"
say "X server stopped, the GUI thread waits on it"
sent=$(now_ms)
kill -TERM "$app_pid"
while app_alive && (($(now_ms) - sent < 5000)); do sleep 0.02; done
took=$(($(now_ms) - sent))
alive=no
app_alive && alive=yes
resume_x
[[ $alive == no ]] || fail "still running 5 s after SIGTERM with the X server stopped"
rc=0
wait "$app_pid" || rc=$?
app_pid=""
((rc == 0)) || fail "the program exited with status $rc, expected 0"
((took <= bound_ms)) || fail "the program took $took ms to end, more than $bound_ms ms"
say "gone $took ms after SIGTERM with the X server stopped, status 0"
echo "PASS"
