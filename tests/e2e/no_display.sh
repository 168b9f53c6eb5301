#!/usr/bin/env bash
# Started where there is no window system to reach (no X server at DISPLAY, no Wayland socket, or
# nothing named at all), the program prints one line that says so and ends with status 1, at once;
# asked for its version or its usage, it answers them all the same.
# Usage: no_display.sh <talvero-binary> <data-folder>
set -euo pipefail

(($# == 2)) || { echo "usage: $0 <talvero-binary> <data-folder>" >&2; exit 2; }
binary=$(realpath "$1")
data=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"

# A display number no X server here uses: no lock file and no socket.
dead=""
for ((n = 900; n < 1000; ++n)); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  dead=":$n"
  break
done
[[ -n $dead ]] || { echo "FAIL: no free display number in 900..999" >&2; exit 1; }
tail="; start it from a desktop session"

names=(dead_x_server nothing_named dead_xwayland_and_wayland user_named_x user_named_wayland user_named_wayland_then_x)
setups=(
  "DISPLAY=$dead"
  ""
  "DISPLAY=$dead WAYLAND_DISPLAY=talvero-no-such-socket XDG_SESSION_TYPE=wayland"
  "DISPLAY=$dead WAYLAND_DISPLAY=talvero-no-such-socket QT_QPA_PLATFORM=xcb"
  "DISPLAY=$dead QT_QPA_PLATFORM=wayland"
  "DISPLAY=$dead QT_QPA_PLATFORM=wayland;xcb"
)
expected=(
  "talvero: cannot open the display $dead$tail"
  "talvero: cannot open the display (DISPLAY is not set)$tail"
  "talvero: cannot open the display $dead or talvero-no-such-socket$tail"
  "talvero: cannot open the display $dead$tail"
  "talvero: cannot open the display wayland-0 (WAYLAND_DISPLAY is not set)$tail"
  "talvero: cannot open the display wayland-0 or $dead (WAYLAND_DISPLAY is not set)$tail"
)

# run <setup> [argument]: the program in the data folder with only the setup's display variables;
# its output in $scratch/out and err, its status in rc.
run() {
  rc=0
  # shellcheck disable=SC2086  # the setup is a list of VAR=value words
  (cd "$data" && exec timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
     -u QT_LOGGING_RULES XDG_RUNTIME_DIR="$scratch/runtime" SDL_AUDIODRIVER=dummy $1 "$binary" "${@:2}") \
    >"$scratch/out" 2>"$scratch/err" || rc=$?
}

# check <what> <status> <said> <wanted> <other stream's file>: the status, the line, and silence on the other stream.
check() {
  if ((rc != $2)) || [[ $3 != "$4" ]] || [[ -s $5 ]]; then
    echo "FAIL: $1: status $rc, expected $2" >&2
    echo "  said:   $3" >&2
    echo "  wanted: $4" >&2
    [[ -s $5 ]] && echo "  and on the other stream: $(cat "$5")" >&2
    failed=1
  else
    echo "$1: status $2, '$3'"
  fi
}

failed=0
for i in "${!names[@]}"; do
  run "${setups[$i]}"
  check "${names[$i]} (${setups[$i]:-nothing set})" 1 "$(cat "$scratch/err")" "${expected[$i]}" "$scratch/out"
done
# --version and --help answer on standard output and end with status 0, whatever the display.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(dirname "$binary")/CMakeCache.txt")
[[ -n $version ]] || { echo "FAIL: no project version in the build's CMakeCache.txt" >&2; exit 1; }
for setup in "" "DISPLAY=$dead"; do
  run "$setup" --version
  check "--version (${setup:-nothing set})" 0 "$(cat "$scratch/out")" "Talvero $version" "$scratch/err"
  run "$setup" --help
  check "--help (${setup:-nothing set})" 0 "$(head -n1 "$scratch/out")" "Usage: talvero [--help] [--version]" "$scratch/err"
done
[[ $(wc -l <"$scratch/out") -gt 1 ]] || { echo "FAIL: --help printed its first line only" >&2; failed=1; }

((failed == 0)) || exit 1
echo "PASS"
