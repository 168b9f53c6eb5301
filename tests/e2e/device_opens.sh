#!/usr/bin/env bash
# Starts the real program under its own virtual X server and drives it as a user:
# splash, then the closed device, a double-click that opens it, and a close that ends it.
# Usage: device_opens.sh <talvero-binary> <data-folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
e2e_args "$@"
e2e_require Xvfb xdotool xprop cc

app_pid=""
t_start=0
now_ms() { echo $(($(date +%s%N) / 1000000)); }
since_start() { local ms=$(($(now_ms) - t_start)); printf '%d.%03d s' $((ms / 1000)) $((ms % 1000)); }
say() { echo "[$(since_start)] $*"; }
app_log() {
  if [[ -s $scratch/app.log ]]; then
    echo "---- program output ----"
    cat "$scratch/app.log"
    echo "------------------------"
  fi
}
fail() {
  local rc=0
  echo "[$(since_start)] FAIL: $*" >&2
  if [[ -n $app_pid ]] && ! app_alive; then
    wait "$app_pid" 2>/dev/null || rc=$?
    e2e_forget "$app_pid"
    echo "the program had already exited with status $rc" >&2
    app_pid=""
  fi
  app_log >&2
  exit 1
}
app_alive() {
  [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null &&
    [[ $(awk '{print $3}' "/proc/$app_pid/stat" 2>/dev/null) != Z ]]
}
# X queries never wait long, even if the server is wedged.
x() { timeout 10 "$@"; }

# Client size and position of a top-level window (no window manager, so no frame).
geometry() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(x xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
# Visible windows whose name is exactly $1 (ASCII prefix $2 for the regex, then an exact compare).
find_visible() {
  local want=$1 pattern=$2 wid
  for wid in $(x xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true); do
    [[ $(x xdotool getwindowname "$wid" 2>/dev/null) == "$want" ]] && echo "$wid"
  done
  return 0
}
# Polls "$@" until it prints something, for at most $1 seconds; the output is the result.
wait_for() {
  local seconds=$1 out deadline
  shift
  deadline=$(($(now_ms) + seconds * 1000))
  while (($(now_ms) < deadline)); do
    out=$("$@") && [[ -n $out ]] && { echo "$out"; return 0; }
    app_alive || return 1
    sleep 0.05
  done
  return 1
}

# A WM_DELETE_WINDOW request, as a window manager's close box sends it (xdotool has none).
cat >"$scratch/xclose.c" <<'C'
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char **argv) {
  if (argc != 2) return 2;
  Display *d = XOpenDisplay(NULL);
  if (!d) { fprintf(stderr, "xclose: cannot open display\n"); return 1; }
  Window w = (Window)strtoul(argv[1], NULL, 0);
  Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  Atom *list = NULL;
  int n = 0, found = 0;
  if (XGetWMProtocols(d, w, &list, &n))
    for (int i = 0; i < n; ++i) found |= list[i] == del;
  if (list) XFree(list);
  if (!found) { fprintf(stderr, "xclose: window does not take WM_DELETE_WINDOW\n"); return 1; }
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)del;
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XSync(d, False);
  XCloseDisplay(d);
  return 0;
}
C
cc -o "$scratch/xclose" "$scratch/xclose.c" -lX11 || fail "cannot build the window-close helper (needs libx11-dev)"

cp -r "$data" "$scratch/data"

e2e_start_xvfb
echo "Xvfb on $DISPLAY"

t_start=$(now_ms)
(cd "$scratch/data" && exec env SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$binary") >"$scratch/app.log" 2>&1 &
app_pid=$!
e2e_pids+=("$app_pid")
say "started $binary (pid $app_pid)"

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
viewer_name='Talvero Versão 3.01'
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

# 4. Closing the viewer ends the program with status 0.
"$scratch/xclose" "$viewer" || fail "could not ask the viewer to close"
say "sent WM_DELETE_WINDOW to the viewer"
deadline=$(($(now_ms) + 10000))
while app_alive && (($(now_ms) < deadline)); do sleep 0.05; done
app_alive && fail "program still running 10 s after its viewer was closed"
rc=0
wait "$app_pid" || rc=$?
e2e_forget "$app_pid"
app_pid=""
((rc == 0)) || fail "program exited with status $rc"
say "program exited with status 0"
echo "PASS"
