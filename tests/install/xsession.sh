# Shared by the install checks: an own virtual X server, the program's windows
# found by name, bounded waits. Source it after setting `scratch` (a mktemp -d folder).

# Polls "$@" until it prints something, for at most $1 seconds; prints that.
wait_for() {
  local seconds=$1 out deadline
  shift
  deadline=$(($(date +%s) + seconds))
  while (($(date +%s) < deadline)); do
    out=$("$@") && [[ -n $out ]] && { echo "$out"; return 0; }
    sleep 0.1
  done
  return 1
}

# Visible top-level windows named exactly $1.
visible_windows() {
  local wid
  for wid in $(timeout 10 xdotool search --onlyvisible --name "^$2" 2>/dev/null || true); do
    [[ $(timeout 10 xdotool getwindowname "$wid" 2>/dev/null) == "$1" ]] && echo "$wid"
  done
  return 0
}

xvfb_pid=""
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  has_display() { [[ -s $scratch/display ]] && echo yes; }
  wait_for 15 has_display >/dev/null || { cat "$scratch/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$scratch/display")"
}

# Ends a started program as the session's end would (it closes its main window) and checks it exits cleanly.
stop_program() {
  local pid=$1 rc=0 i
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 100; ++i)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; echo "FAIL: program $pid did not end on SIGTERM" >&2; return 1; }
  wait "$pid" || rc=$?
  ((rc == 0)) || { echo "FAIL: program $pid exited with status $rc" >&2; return 1; }
}

stop_xvfb() {
  [[ -n $xvfb_pid ]] || return 0
  kill -KILL "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
