#!/usr/bin/env bash
# What a screen reader that was running before the program learns from it: a listener (listener.py)
# starts first and keeps its own cache and the events it is sent, as a screen reader does. Once the
# splash is gone its cache holds the device's window as visible and showing, and each step of the
# keyboard walk below sends an event that names the new entry or state.
# Usage: reader_events.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x
start_wm
start_a11y_bus

events=$scratch/events windows=$scratch/windows
: >"$events"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/listener.py" talvero "$events" "$windows" >"$scratch/listener.out" 2>&1 &
helper_pids="$helper_pids $!"
listening() { grep -qx ready "$scratch/listener.out" && echo yes; }
wait_guard=true wait_for 20 listening >/dev/null || fail "the listener did not start: $(cat "$scratch/listener.out")"
echo "the listener listens before the program starts"

start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

viewer_name='Talvero Versão 3.01'
window_is() { [[ -s $windows ]] && grep -qxF -- "$(printf '%b' "$1")" "$windows" && echo yes; }
wait_for 30 window_is "frame\t$viewer_name\t1\t1" >/dev/null ||
  fail "the listener's cache does not hold the device's window as visible and showing: $(tr '\t\n' ' |' <"$windows" 2>/dev/null)"
wait_for 5 window_is "frame\tSplash\t0\t0" >/dev/null ||
  fail "the listener's cache does not hold the splash as gone: $(tr '\t\n' ' |' <"$windows")"
say "once the splash is gone the listener's own cache holds the device's window visible and showing"

# An event after line $1 of the log: type (a prefix), source role, source name, data; empty: any.
seen_since() {
  local from=$1 type=$2 role=$3 name=$4 data=$5
  tail -n "+$((from + 1))" "$events" | awk -F'\t' -v t="$type" -v r="$role" -v n="$name" -v d="$data" '
    index($1, t) == 1 && (r == "" || $2 == r) && (n == "" || $3 == n) && (d == "" || $5 == d) { found = 1 }
    END { if (found) print "yes" }'
}

# One step a row: the keys, then the event it must send (type, source role, source name, data).
steps=(
  "Return|object:property-change:accessible-name|push button|Fechar|Fechar"
  "shift+Tab shift+Tab shift+Tab|object:state-changed:focused|list||"
  "Down|object:active-descendant-changed|list||002 - Ivysaur"
  "Down|object:selection-changed|list||"
  "Up|object:active-descendant-changed|list||002 - Ivysaur"
  "Home|object:active-descendant-changed|list||001 - Bulbasaur"
  "End|object:active-descendant-changed|list||150 - Mewtwo"
  "Home|object:state-changed:selected|list item|001 - Bulbasaur|"
  "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab|object:state-changed:focused|push button|Ultimo|"
  "Return|object:property-change:accessible-description|push button|Ultimo|150 - Mewtwo"
  "shift+Tab Return|object:property-change:accessible-description|push button|Primeiro|001 - Bulbasaur"
  "shift+Tab Return|object:property-change:accessible-description|push button|Avançar|002 - Ivysaur"
  "shift+Tab Return|object:property-change:accessible-description|push button|Voltar|001 - Bulbasaur"
  "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return|object:state-changed:focused|text|Nome do Pokemon|"
  "p i k a c h u Return|object:property-change:accessible-description|push button|Procurar|025 - Pikachu"
  "shift+Tab Return|object:property-change:accessible-name|push button|Abrir|Abrir"
)
for step in "${steps[@]}"; do
  IFS='|' read -r keys type role name data <<<"$step"
  mark=$(wc -l <"$events")
  # shellcheck disable=SC2086 # one word a key
  x xdotool key --delay 60 $keys || fail "xdotool could not press $keys"
  wait_for 10 seen_since "$mark" "$type" "$role" "$name" "$data" >/dev/null ||
    fail "after '$keys' no $type from $role '$name' naming '$data'; the listener heard: $(tail -n "+$((mark + 1))" "$events" | tr '\t\n' ' |')"
  say "$keys: $type from $role${name:+ '$name'}${data:+ naming '$data'}"
done

x xdotool key alt+F4 || fail "xdotool could not press Alt+F4"
expect_exit 0
echo "PASS"
