#!/usr/bin/env bash
# The error boxes and the dialogs show their faces on the screen, under a real window manager: the
# search dialog, the About box, the gallery and its box for a missing save/ folder (raised inside the
# modal gallery's click), the music dialog and its box for a missing tune, and the viewer's box for a
# damaged picture. Each box closes on Enter and the program goes on; a box closed by a key sent to
# its window, whose release is lost, leaves no later box unseen.
# The screen is read from the root window, in one XGetImage over the window's place. Not with xwd:
# for windows with a colormap of their own, as Qt's are, xwd reads a window lying wholly inside
# another of the same colormap through that other one, whose covered part the server gives as black
# (or, under a compositor, as that window's own hidden pixels): a painted box looks black or empty.
# Usage: error_box.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

# What the screen shows at a window's place, against the window's own contents. Prints the count of
# pixels that differ and of all pixels, then the colours at points along the client area's edges
# (3 px in, every 12 px) as "rrggbb xN" by frequency; a box that paints has one colour there.
cat >"$scratch/xscreen.c" <<'C'
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#define MAXC 512
int main(int argc, char **argv) {
  if (argc != 2) return 2;
  Display *d = XOpenDisplay(NULL);
  if (!d) { fprintf(stderr, "xscreen: cannot open display\n"); return 1; }
  Window w = (Window)strtoul(argv[1], NULL, 0), root = DefaultRootWindow(d), child;
  XWindowAttributes a;
  int ax, ay;
  if (!XGetWindowAttributes(d, w, &a) || !XTranslateCoordinates(d, w, root, 0, 0, &ax, &ay, &child)) return 1;
  int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
  int x0 = ax < 0 ? -ax : 0, y0 = ay < 0 ? -ay : 0;
  int width = (ax + a.width > sw ? sw - ax : a.width) - x0, height = (ay + a.height > sh ? sh - ay : a.height) - y0;
  if (width <= 0 || height <= 0) { fprintf(stderr, "xscreen: the window is off the screen\n"); return 1; }
  XGrabServer(d);  /* one moment for both reads */
  XImage *screen = XGetImage(d, root, ax + x0, ay + y0, width, height, AllPlanes, ZPixmap);
  XImage *own = XGetImage(d, w, x0, y0, width, height, AllPlanes, ZPixmap);
  XUngrabServer(d);
  if (!screen || !own) { fprintf(stderr, "xscreen: cannot read the window\n"); return 1; }
  long differ = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      differ += (XGetPixel(screen, x, y) & 0xFFFFFF) != (XGetPixel(own, x, y) & 0xFFFFFF);
  printf("%ld %ld\n", differ, (long)width * height);
  unsigned long colour[MAXC];
  int count[MAXC], n = 0;
  for (int i = 0; i < 4; ++i) {
    int along = i < 2 ? a.width : a.height, from = i < 2 ? 3 : 15;
    for (int t = from; t < along - 4; t += 12) {
      int x = i < 2 ? t : (i == 2 ? 3 : a.width - 4), y = i < 2 ? (i == 0 ? 3 : a.height - 4) : t;
      if (x < x0 || y < y0 || x >= x0 + width || y >= y0 + height) continue;
      unsigned long p = XGetPixel(screen, x - x0, y - y0) & 0xFFFFFF;
      int k = 0;
      while (k < n && colour[k] != p) ++k;
      if (k == n && n < MAXC) { colour[n] = p; count[n++] = 0; }
      if (k < n) ++count[k];
    }
  }
  for (int shown = 0; shown < n; ++shown) {
    int best = 0;
    for (int k = 1; k < n; ++k) if (count[k] > count[best]) best = k;
    printf("%s%06lx x%d", shown ? ", " : "", colour[best], count[best]);
    count[best] = -1;
  }
  printf("\n");
  return 0;
}
C
cc -o "$scratch/xscreen" "$scratch/xscreen.c" -lX11 || fail "cannot build the screen reader (needs libx11-dev)"
on_screen() { x "$scratch/xscreen" "$1"; }

# The screen at window $1 shows it painted, on top: the window's own contents, nothing over them,
# and one colour other than black on at least $2 % of the points along its edges, around its
# controls (the dialogs' grey face, a box's background; the About box's picture meets its edge).
# One that does not paint shows black there, or what lay beneath it (gallery icons, the device).
painted() {
  local out differ edges face share points=0 n
  out=$(on_screen "$1" 2>/dev/null) || return 1
  read -r differ _ <<<"$(head -n1 <<<"$out")"
  edges=$(sed -n 2p <<<"$out")
  face=${edges%%,*}
  share=${face##* x}
  for n in $(grep -o ' x[0-9]*' <<<"$edges" | tr -d ' x'); do ((points += n)); done
  ((differ == 0 && share * 100 >= $2 * points)) && [[ $face != 000000* ]] && echo "${face% x*} on $share of $points points"
}
screen_report() {
  local out
  out=$(on_screen "$1" 2>&1) || { echo "unreadable: $out"; return 0; }
  echo "$(head -n1 <<<"$out" | awk '{print $1 " of " $2}') pixels differ from the window's own, edges $(sed -n 2p <<<"$out")"
}
expect_painted() {  # window what [share of the edges in one colour, %]
  local face
  face=$(wait_for 5 painted "$1" "${3:-90}") || fail "the screen shows $2 unpainted: $(screen_report "$1")"
  say "the screen shows $2 painted: its edges are $face"
}
# Waits for the error box, judges it from the screen, closes it by Enter.
box_gone() { [[ -z $(find_visible talvero '^talvero$') ]] && echo yes; }
expect_box() {  # what
  local box
  box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box for $1"
  box=$(head -n1 <<<"$box")
  expect_painted "$box" "the error box for $1" 100
  expect_fixed_size "$box" "the error box for $1"
  x xdotool key Return || fail "xdotool could not press Enter"
  wait_for 5 box_gone >/dev/null || fail "the error box for $1 did not close on Enter"
}

start_x
start_wm
echo "openbox manages the screen"

rm -rf "$scratch/data/save" "$scratch/data/sons/music2.mid"
for n in 002 003 004; do head -c 300 "$data/figuras/$n.jpg" >"$scratch/data/figuras/$n.jpg"; done
start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
viewer=$(wait_for 30 find_visible "$viewer_name" '^Talvero Vers') || fail "no viewer window"
viewer=$(head -n1 <<<"$viewer")
click_at() { x xdotool mousemove --window "$viewer" "$1" "$2" click 1 || fail "xdotool could not click at $1,$2"; }
x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
is_open() { local g; g=$(geometry "$viewer") && [[ $g == 381x315+* ]] && echo yes; }
wait_for 15 is_open >/dev/null || fail "the device did not open: $(geometry "$viewer" || echo '?')"

# The search dialog and the About box, each closed as the window manager's close box does.
for dialog in "252|202|Procurar|^Procurar" "324|202|Sobre Talvero...|^Sobre Talvero"; do
  IFS='|' read -r at_x at_y caption pattern <<<"$dialog"
  click_at "$at_x" "$at_y"
  wid=$(wait_for 10 find_visible "$caption" "$pattern") || fail "the square at $at_x,$at_y opened no '$caption'"
  wid=$(head -n1 <<<"$wid")
  expect_painted "$wid" "'$caption'"
  close_request "$wid" || fail "could not ask '$caption' to close"
  closed() { [[ -z $(find_visible "$caption" "$pattern") ]] && echo yes; }
  wait_for 10 closed >/dev/null || fail "'$caption' did not close"
done

# The gallery's box, raised inside the modal gallery's click.
click_at 276 202
gallery=$(wait_for 10 find_visible Rezo-Ziviro '^Rezo-Ziviro') || fail "the gallery square opened no gallery"
gallery=$(head -n1 <<<"$gallery")
expect_painted "$gallery" "the gallery"
x xdotool mousemove --window "$gallery" 32 24 click 1 || fail "xdotool could not click icon 1"
expect_box "icon 1 without save/"
expect_still_visible Rezo-Ziviro '^Rezo-Ziviro' "the gallery closed with the error box"
[[ ! -e $scratch/data/save ]] || fail "the gallery created a save/ folder"
expect_painted "$gallery" "the gallery again"
close_request "$gallery" || fail "could not ask the gallery to close"
gallery_gone() { [[ -z $(find_visible Rezo-Ziviro '^Rezo-Ziviro') ]] && echo yes; }
wait_for 10 gallery_gone >/dev/null || fail "the gallery did not close"

# The music's box, raised inside the modal music dialog's OK.
click_at 237 244  # "Som - Ligar"
som=$(wait_for 10 find_visible Som '^Som$') || fail "'Som - Ligar' opened no music dialog"
som=$(head -n1 <<<"$som")
expect_painted "$som" "the music dialog"
x xdotool mousemove --window "$som" 36 56 click 1 || fail "xdotool could not choose 'Musica 2'"
x xdotool mousemove --window "$som" 206 34 click 1 || fail "xdotool could not press '&OK'"
expect_box "the missing tune"
expect_still_visible Som '^Som$' "the music dialog closed with the error box"
close_request "$som" || fail "could not ask the music dialog to close"
som_gone() { [[ -z $(find_visible Som '^Som$') ]] && echo yes; }
wait_for 10 som_gone >/dev/null || fail "the music dialog did not close"

# The picture's box, raised from the viewer's pad.
click_at 144 266  # pad: next, to the damaged 002
expect_box "the damaged picture 002"

# A box closed by a key sent to its window, as `xdotool key --window` sends it: with the box holding
# the keyboard the press goes through XTEST and closes it, and the release, sent to a window gone by
# then, is lost; the key stays down in the server and repeats. Every later box still shows, and stays
# until a fresh press. Should xdotool have sent both halves, the key is held down here as the lost
# release leaves it.
click_at 144 266  # pad: next, to the damaged 003
box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box for the damaged picture 003"
x xdotool key --window "$(head -n1 <<<"$box")" Return 2>/dev/null || true
wait_for 5 box_gone >/dev/null || fail "the error box for 003 did not close on a key sent to it"
[[ -n $(held_keys) ]] || x xdotool keydown Return || fail "xdotool could not hold Enter down"
say "keys held down in the server: $(held_keys)"
click_at 144 266  # pad: next, to the damaged 004
box=$(wait_for 10 find_visible talvero '^talvero$') || fail "no error box for 004 after a box closed by a sent key"
box=$(head -n1 <<<"$box")
expect_painted "$box" "the error box for 004 under a key held down" 100
# Past the server's repeat delay (660 ms) the key repeats many times over.
gone_early() { [[ -z $(find_visible talvero '^talvero$') ]] && echo gone; }
! wait_for 2 gone_early >/dev/null || fail "the error box for 004 closed on its own under the key held down"
x xdotool keyup Return || fail "xdotool could not let Enter go"
x xdotool key Return || fail "xdotool could not press Enter"
wait_for 5 box_gone >/dev/null || fail "the error box for 004 did not close on a fresh Enter"
[[ -z $(held_keys) ]] || fail "keys still held down: $(held_keys)"

close_request "$viewer" || fail "could not ask the viewer to close"
expect_exit 0
echo "PASS"
