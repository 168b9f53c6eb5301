# Shared by the end-to-end tests: a scratch folder, the program's own X server, waiting,
# window lookups and a close request as a window manager sends it.
# Sourced with the test's own arguments: <talvero-binary> <data-folder>; the test then calls
# start_x, then start_app.
# shellcheck shell=bash

if (($# != 2)); then
  echo "usage: $0 <talvero-binary> <data-folder>" >&2
  exit 2
fi
binary=$(realpath "$1")
data=$(realpath "$2")
[[ -x $binary ]] || { echo "FAIL: no executable at $binary" >&2; exit 1; }
[[ -d $data ]] || { echo "FAIL: no data folder at $data" >&2; exit 1; }
# The project's version, which ctest passes from the build, and the device's title with it.
version=${TALVERO_VERSION:?"the project's version, as ctest passes it"}
viewer_name="Talvero Versão $version"
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done

scratch=$(mktemp -d)
xvfb_pid=""
app_pid=""
helper_pids=""  # servers a test starts besides X
cleanup() {
  local pid
  for pid in $app_pid $helper_pids $xvfb_pid; do
    # The accessibility bus launcher's own bus would outlive it.
    pkill -KILL -P "$pid" 2>/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

source "$(dirname "${BASH_SOURCE[0]}")/../support/poll.sh"
# wait_for gives up once the program has gone.
wait_guard=app_alive
t_start=0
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
    echo "the program had already exited with status $rc" >&2
    app_pid=""
  fi
  screen_windows >&2
  app_log >&2
  exit 1
}
# The windows on screen when a walk fails: an error box that came up in the way says why.
screen_windows() {
  [[ -n ${DISPLAY:-} ]] || return 0
  local wid names=""
  for wid in $(x xdotool search --onlyvisible --name . 2>/dev/null || true); do
    names+=" '$(x xdotool getwindowname "$wid" 2>/dev/null)'"
  done
  echo "windows on screen:${names:- none}"
}
# Running, not on its way out: an exiting process shows its main thread as a zombie (Z) and then,
# for a moment, as dead (X) or with no stat at all while kill -0 still reaches it.
app_alive() {
  local stat
  [[ -n $app_pid ]] && stat=$(cat "/proc/$app_pid/stat" 2>/dev/null) && stat=${stat##*) } &&
    [[ -n $stat && ${stat%% *} != [ZX] ]]
}
# X queries never wait long, even if the server is wedged.
x() { timeout 10 "$@"; }

# A window of fixed size tells the window manager so: equal minimum and maximum size, and the
# manager then offers neither resizing nor maximising.
fixed_size_told() {  # window
  local hints minimum maximum actions
  hints=$(x xprop -id "$1" WM_NORMAL_HINTS 2>/dev/null) || return 1
  minimum=$(sed -n 's/.*minimum size: //p' <<<"$hints")
  maximum=$(sed -n 's/.*maximum size: //p' <<<"$hints")
  actions=$(x xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null) || return 1
  [[ -n $minimum && $minimum == "$maximum" && $actions == *_NET_WM_ACTION_MOVE* && $actions != *MAXIMIZE* && $actions != *RESIZE* ]] && echo yes
}
expect_fixed_size() {  # window what
  wait_for 5 fixed_size_told "$1" >/dev/null ||
    fail "$2 does not tell the window manager its size is fixed: $(x xprop -id "$1" WM_NORMAL_HINTS _NET_WM_ALLOWED_ACTIONS | tr '\n\t' '  ')"
}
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

# Fails unless a window stays open. One search can miss it while another window is being
# destroyed (xdotool gives up on the vanished window), so it looks again for a moment.
expect_still_visible() {  # want pattern what
  local want=$1 pattern=$2
  seen() { find_visible "$want" "$pattern"; }
  wait_for 3 seen >/dev/null || fail "$3"
}

# Small X clients of our own (helpers/), built with the tests beside the program.
helpers=$(dirname "$binary")/tests/e2e
for tool in xclose xpixel xkeys; do
  [[ -x $helpers/$tool ]] || { echo "FAIL: $helpers/$tool is missing; build the tests first" >&2; exit 1; }
done
# A WM_DELETE_WINDOW request to window $1, as a window manager's close box sends it.
close_request() { x "$helpers/xclose" "$1"; }
# The colour of a window's pixel: pixel <window> <x> <y> prints rrggbb.
pixel() { x "$helpers/xpixel" "$@"; }
# The keys the server holds down, as keycodes.
held_keys() { x "$helpers/xkeys" | tr '\n' ' '; }

# The screen, 1024x768x24 unless the test sets x_screen.
start_x() {
  cp -r "$data" "$scratch/data"
  # Own X server on a free display; it writes the display number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${x_screen:-1024x768x24}" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  for ((i = 0; i < 300; ++i)); do
    [[ -s $scratch/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [[ -s $scratch/display ]] || { cat "$scratch/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$scratch/display")"
  echo "Xvfb on $DISPLAY"
  start_session_bus
}

# A session bus of the test's own, as every desktop has. Without one, libdbus in the program (Qt's
# accessibility bridge, SDL's audio) would start one through dbus-launch, forking the program while
# its threads run, and leave that bus behind on the display.
start_session_bus() {
  command -v dbus-daemon >/dev/null || { echo "FAIL: dbus-daemon is not installed (scripts/install-deps.sh)" >&2; exit 1; }
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$scratch/bus" 4>"$scratch/bus.pid" 2>/dev/null ||
    { echo "FAIL: dbus-daemon did not start" >&2; exit 1; }
  helper_pids="$helper_pids $(cat "$scratch/bus.pid")"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# A window manager, as a desktop has: it gives the keyboard to each new window and back to the
# viewer when a dialog closes, so the keyboard alone can drive the program. Its frames make the
# windows' X positions those of a desktop; client coordinates stay as they are.
start_wm() {
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh)"
  # Its settings and log stay in the scratch folder.
  mkdir -p "$scratch/wm"
  HOME=$scratch/wm XDG_CONFIG_HOME=$scratch/wm XDG_CACHE_HOME=$scratch/wm \
    openbox --sm-disable >"$scratch/wm.log" 2>&1 &
  helper_pids="$helper_pids $!"
  local i
  for ((i = 0; i < 200; ++i)); do
    x xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "the window manager did not start: $(cat "$scratch/wm.log")"
}
# The X window that has the keyboard now.
focused_window() { x xdotool getwindowfocus 2>/dev/null; }

# The accessibility bus on the session bus (start_x), as a desktop has for screen readers; its
# socket goes in the scratch folder, not the home folder.
start_a11y_bus() {
  local tool
  for tool in /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
  done
  mkdir -m 700 "$scratch/a11y-runtime"
  XDG_RUNTIME_DIR=$scratch/a11y-runtime /usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/a11y.log" 2>&1 &
  helper_pids="$helper_pids $!"
}
atspi_tool=$(dirname "${BASH_SOURCE[0]}")/atspi.py
# What the screen reader reads: `reader windows talvero`, `reader controls talvero CAPTION`.
reader() { timeout 20 /usr/bin/python3 "$atspi_tool" "$@"; }
# Polls until the reader's output holds the line $1 (tabs written \t), for at most $2 seconds.
wait_line() {
  local want=$1 seconds=$2
  shift 2
  has_line() { local out; out=$(reader "$@" 2>/dev/null) && grep -qxF -- "$(printf '%b' "$want")" <<<"$out" && echo yes; }
  wait_for "$seconds" has_line "$@" >/dev/null
}

# As a user saves an icon: opens the device in the viewer window $1, opens the gallery from its
# square, clicks icon $2 and closes the gallery by Sair; fails unless $3 then holds the icon's bytes.
save_icon_from_gallery() {
  local viewer=$1 n=$2 want=$3 gallery
  x xdotool mousemove --window "$viewer" 180 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
  is_open() { [[ $(geometry "$viewer") == 381x315+* ]] && echo yes; }
  wait_for 15 is_open >/dev/null || fail "the device did not open for the gallery"
  x xdotool mousemove --window "$viewer" 276 202 click 1 || fail "xdotool could not click the gallery square"
  gallery=$(wait_for 10 find_visible Rezo-Ziviro '^Rezo-Ziviro') || fail "the gallery square opened no gallery"
  gallery=$(head -n1 <<<"$gallery")
  x xdotool mousemove --window "$gallery" $((32 + 40 * ((n - 1) % 12))) $((24 + 40 * ((n - 1) / 12))) click 1 ||
    fail "xdotool could not click icon $n"
  saved_as_stored() { cmp -s "$want" "$data/../resources/gallery/$(printf 'icon%02d.ico' "$n")" && echo yes; }
  wait_for 10 saved_as_stored >/dev/null || fail "icon $n was not saved as stored into $want"
  x xdotool mousemove --window "$gallery" 253 340 click 1 || fail "xdotool could not press Sair"
  closed_gallery() { [[ -z $(find_visible Rezo-Ziviro '^Rezo-Ziviro') ]] && echo yes; }
  wait_for 10 closed_gallery >/dev/null || fail "Sair did not close the gallery"
  say "icon $n saved from the gallery into $want"
}

# Starts the program in the scratch data folder with the environment given as VAR=value words.
start_app() {
  t_start=$(now_ms)
  (cd "$scratch/data" && exec env "$@" "$binary") >"$scratch/app.log" 2>&1 &
  app_pid=$!
  say "started $binary (pid $app_pid)"
}

# Waits up to 10 s for the program to end; fails unless its status is $1.
expect_exit() {
  local want=$1 deadline rc=0
  deadline=$(($(now_ms) + 10000))
  while app_alive && (($(now_ms) < deadline)); do sleep 0.05; done
  app_alive && fail "program still running 10 s later"
  wait "$app_pid" || rc=$?
  app_pid=""
  ((rc == want)) || fail "program exited with status $rc, expected $want"
  say "program exited with status $rc"
}
