#!/usr/bin/env bash
# What a screen reader meets: the real program under its own X server, a window manager and its own
# session and accessibility buses, read through AT-SPI as assistive technology reads it. The walk
# goes by Tab, reads what has the keyboard, and acts through the controls' AT-SPI actions.
# Usage: screen_reader.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x
start_wm
start_a11y_bus

start_app SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

wait_line "frame\t$viewer_name\t1" 30 windows talvero ||
  fail "no showing frame '$viewer_name' on the accessibility bus; it has: $(reader windows talvero | tr '\t\n' ' |')"
say "the reader finds the viewer by its caption"
windows=$(reader windows talvero)
# Dialogs reach the bus when first shown; the splash has been, and is gone.
grep -qxF -- "$(printf 'frame\tSplash\t0')" <<<"$windows" || fail "no hidden window 'Splash'; the reader sees: $(tr '\t\n' ' |' <<<"$windows")"
say "the hidden splash keeps its caption: $(cut -f2 <<<"$windows" | paste -sd, -)"

controls() { reader controls talvero "$viewer_name"; }
controls_hold() {  # line...
  local all line
  all=$(controls)
  for line in "$@"; do
    grep -qxF -- "$(printf '%b' "$line")" <<<"$all" ||
      fail "the reader finds no '$(printf '%b' "$line")' in the viewer; it reads: $(tr '\t\n' ' |' <<<"$all")"
  done
}
# Acts as a screen reader's user does, through the control's own action.
press() {  # window name
  local action
  action=$(reader press talvero "$1" "$2") || fail "the reader cannot press '$2' in '$1': it offers $(reader actions talvero "$1" "$2" | paste -sd, -)"
  say "pressed '$2' by its action '$action'"
}

# --- The closed device: its face says what it does, and nothing is read by an identifier ------------
wait_line "push button\tAbrir\t" 10 controls talvero "$viewer_name" || fail "the closed face does not read 'Abrir': $(controls | tr '\t\n' ' |')"
identifiers=$(controls | cut -f2 | grep -E '^(Shape|Image|SpeedButton|Edit|Label|ListBox|Panel|Button)[0-9]+$' || true)
[[ -z $identifiers ]] || fail "the reader reads identifiers: $(paste -sd, - <<<"$identifiers")"
press "$viewer_name" Abrir
wait_line "push button\tFechar\t" 10 controls talvero "$viewer_name" || fail "the face does not read 'Fechar' once open: $(controls | tr '\t\n' ' |')"
say "the face reads 'Abrir', its press opens the device, and it then reads 'Fechar'"

# --- Tab by Tab from the face, as the reader hears each control take the keyboard -------------------
focus_reads() { [[ $(reader focused talvero 2>/dev/null) == "$(printf '%b' "$viewer_name\t$1")" ]] && echo yes; }
wait_for 10 focus_reads "push button\tFechar" >/dev/null || fail "the face does not have the keyboard: the reader says $(reader focused talvero | tr '\t' ' ')"
stops=(
  "push button\tProcurar" "push button\tRezo-ziviro" "push button\tSair" "push button\tSobre"
  "push button\tSom - Ligar" "push button\tSom - Desligar" "push button\tReadme"
  "push button\tVoltar" "push button\tAvançar" "push button\tPrimeiro" "push button\tUltimo"
  "list\t" "text\tTipo :" "text\tEvolui para :" "push button\tFechar"
)
for stop in "${stops[@]}"; do
  x xdotool key Tab || fail "xdotool could not press Tab"
  wait_for 10 focus_reads "$stop" >/dev/null ||
    fail "after Tab the reader expected '$(printf '%b' "$stop")', it says '$(reader focused talvero | tr '\t' ' ')'"
done
say "Tab reads, in turn: $(printf '%b|' "${stops[@]}" | tr '\t' ' ')"
x xdotool key shift+Tab || fail "xdotool could not press Shift+Tab"
wait_for 10 focus_reads "text\tEvolui para :" >/dev/null || fail "Shift+Tab from the face did not go back to 'Evolui para :'"

# --- Act by the reader: next, then read the entry, its picture and its lamps in words ----------------
press "$viewer_name" Avançar
wait_line "list\t002 - Ivysaur\t" 10 controls talvero "$viewer_name" || fail "'Avançar' did not pick '002 - Ivysaur': $(controls | tr '\t\n' ' |')"
controls_hold "image\t002 - Ivysaur\t" "list item\t002 - Ivysaur\t" "text\tTipo :\tPlanta e Veneno" "label\tTipo :\t" \
  "image\tPoder: verde\t" "image\tAtaque: amarelo\t" "image\tEspecial: amarelo\t"
(($(controls | cut -f2 | grep -cxF '002 - Ivysaur') == 4)) ||
  fail "'002 - Ivysaur' is not read exactly by the list, its item, the screen's label and the picture: $(controls | tr '\t\n' ' |')"
say "the picture reads '002 - Ivysaur', the power lamp 'Poder: verde', the attack lamp 'Ataque: amarelo'"

# --- The search: pressed by the reader, typed, and confirmed by the dialog's own button ---------------
press "$viewer_name" Procurar
wait_line "dialog\tProcurar\t1" 10 windows talvero || fail "no showing dialog 'Procurar': $(reader windows talvero | tr '\t\n' ' |')"
search_edit() { reader controls talvero Procurar | awk -F'\t' -v t="$1" '$1 == "text" && $2 == "Nome do Pokemon" && $3 == t {print "yes"}'; }
edit_focused() { [[ $(reader focused talvero 2>/dev/null) == "$(printf 'Procurar\ttext\tNome do Pokemon')" ]] && echo yes; }
wait_for 10 edit_focused >/dev/null || fail "the search edit 'Nome do Pokemon' does not have the keyboard: $(reader focused talvero | tr '\t' ' ')"
x xdotool type --delay 40 pikachu || fail "xdotool could not type"
wait_for 10 search_edit PIKACHU >/dev/null || fail "the search edit does not read PIKACHU: $(reader controls talvero Procurar | tr '\t\n' ' |')"
press Procurar Procurar
wait_line "dialog\tProcurar\t0" 10 windows talvero || fail "the search dialog stayed open after its button's press"
wait_line "image\tPoder: amarelo\t" 10 controls talvero "$viewer_name" || fail "the power lamp of 025 does not read 'Poder: amarelo'"
controls_hold "list\t025 - Pikachu\t" "image\t025 - Pikachu\t" "image\tAtaque: vermelho\t" "push button\tProcurar\t"
say "the search edit reads 'Nome do Pokemon'; 025's lamps read 'Poder: amarelo', 'Ataque: vermelho'"

# --- Leave by the Exit square's action -----------------------------------------------------------------
press "$viewer_name" Sair
expect_exit 0
echo "PASS"
