#!/usr/bin/env bash
# What a screen reader meets: the real program under its own X server and its own session and
# accessibility buses, read through AT-SPI as assistive technology reads it.
# Usage: screen_reader.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x
start_a11y_bus

start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

viewer_name='Talvero Versão 3.01'
wait_line "frame\t$viewer_name\t1" 30 windows talvero ||
  fail "no showing frame '$viewer_name' on the accessibility bus; it has: $(reader windows talvero | tr '\t\n' ' |')"
say "the reader finds the viewer by its caption"
windows=$(reader windows talvero)
# Dialogs reach the bus when first shown; the splash has been, and is gone.
for line in "frame\tSplash\t0"; do
  grep -qxF -- "$(printf '%b' "$line")" <<<"$windows" || fail "no window '$(printf '%b' "$line")'; the reader sees: $(tr '\t\n' ' |' <<<"$windows")"
done
say "the hidden splash keeps its caption: $(cut -f2 <<<"$windows" | paste -sd, -)"

viewer=$(head -n1 <<<"$(find_visible "$viewer_name" '^Talvero Vers')")
[[ -n $viewer ]] || fail "the viewer is on the bus but not on the X server"
x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
# The list has the keyboard focus from the start: the right arrow picks the next entry.
x xdotool key --window "$viewer" Right || fail "xdotool could not press Right"
wait_line "list\t002 - Ivysaur\t" 10 controls talvero "$viewer_name" ||
  fail "the list does not read '002 - Ivysaur'; controls: $(reader controls talvero "$viewer_name" | tr '\t\n' ' |')"
controls=$(reader controls talvero "$viewer_name")
for line in "text\tPlanta e Veneno\tPlanta e Veneno" "label\tTipo :\t" "push button\tProcurar\t" "push button\tAvançar\t"; do
  grep -qF -- "$(printf '%b' "$line")" <<<"$controls" || fail "no control '$(printf '%b' "$line")'; the reader sees: $(tr '\t\n' ' |' <<<"$controls")"
done
say "the open device reads its entry, its type and its buttons"

"$scratch/xclose" "$viewer" || fail "could not ask the viewer to close"
expect_exit 0
echo "PASS"
