#!/usr/bin/env bash
# Started where there is no window system to reach (no X server at DISPLAY, no Wayland socket, or
# nothing named at all), the program prints one line that says so and ends with status 1, at once.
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

names=(dead_x_server nothing_named dead_xwayland_and_wayland user_named_x)
setups=(
  "DISPLAY=$dead"
  ""
  "DISPLAY=$dead WAYLAND_DISPLAY=talvero-no-such-socket XDG_SESSION_TYPE=wayland"
  "DISPLAY=$dead WAYLAND_DISPLAY=talvero-no-such-socket QT_QPA_PLATFORM=xcb"
)
expected=(
  "talvero: cannot open the display $dead$tail"
  "talvero: cannot open the display (DISPLAY is not set)$tail"
  "talvero: cannot open the display $dead or talvero-no-such-socket$tail"
  "talvero: cannot open the display $dead$tail"
)

failed=0
for i in "${!names[@]}"; do
  rc=0
  # shellcheck disable=SC2086  # each setup is a list of VAR=value words
  (cd "$data" && exec timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
     -u QT_LOGGING_RULES XDG_RUNTIME_DIR="$scratch/runtime" SDL_AUDIODRIVER=dummy ${setups[$i]} "$binary") \
    >"$scratch/out" 2>"$scratch/err" || rc=$?
  said=$(cat "$scratch/err")
  if ((rc != 1)) || [[ $said != "${expected[$i]}" ]] || [[ -s $scratch/out ]]; then
    echo "FAIL: ${names[$i]} (${setups[$i]:-nothing set}): status $rc, expected 1" >&2
    echo "  stderr: $said" >&2
    echo "  wanted: ${expected[$i]}" >&2
    [[ -s $scratch/out ]] && echo "  stdout: $(cat "$scratch/out")" >&2
    failed=1
  else
    echo "${names[$i]}: status 1, '$said'"
  fi
done
((failed == 0)) || exit 1
echo "PASS"
