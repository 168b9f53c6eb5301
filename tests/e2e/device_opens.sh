#!/usr/bin/env bash
# Starts the real program under its own virtual X server and drives it as a user:
# splash, then the closed device, a double-click that opens it, and a close that ends it.
# Usage: device_opens.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x

start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb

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
expect_exit 0
echo "PASS"
