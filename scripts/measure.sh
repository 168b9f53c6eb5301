#!/usr/bin/env bash
# System measurements of the program beside a bare Qt window, under an X server of our own:
#   start-up   exec until the first window is mapped, in RUNS rounds of the program and the bare
#              window in turn (bench/map_watch): the medians and the median of the rounds' ratios
#   jingle     on a sound server (PULSE_SERVER set, as under tests/support/pulse-null.sh): exec
#              until the start jingle's first sound at the sink's monitor, in the same runs,
#              beside paplay playing the same file
#   memory     VmRSS with the device open, 2 s after the double-click
#   idle CPU   utime+stime over IDLE_SECONDS with the device open, as % of one core;
#   music      the same CPU and VmRSS while a tune plays (chosen in the dialog "Som"), for each
#              of MUSIC_TRACKS, and VmRSS 2 s after "Som - Desligar" stopped it, with the
#              wake-ups a second of all threads; beside it FluidSynth's own render of the
#              tune to a file with the same sound font, reverb and chorus
#              (fluidsynth -ni -F out.wav -r 44100): its CPU over the tune's length
#              the bare window runs a 10 ms repeating timer for this one; and for the GUI
#              thread alone its CPU and its wake-ups a second (context switches), beside
#              those of all threads
#   phases     with PHASES=1: where the start-up time goes, the moments from exec (main, the
#              toolkit's constructor, the platform plugin, the X connection, the keyboard map, the
#              window) and the waits for X replies, through bench/start_phases.cpp, in runs of
#              their own
# Usage: scripts/measure.sh [build-dir]     (default: the repository's build/)
# Environment: RUNS (10), IDLE_SECONDS (20), MUSIC_TRACKS ("2", the busiest; "1 2 3 4" for all),
# BEFORE (another build's talvero: its start-up in the same rounds, for a change's before and after),
# SDL_AUDIODRIVER: unset, everything is measured on a private sound server (pulse-null.sh) with
# SDL's pulseaudio driver, as on a desktop, when PulseAudio is installed, else on "dummy".
set -euo pipefail
# Our figures are written with a decimal point whatever language the programs measured are run in.
awk() { LC_ALL=C command awk "$@"; }

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ -z ${SDL_AUDIODRIVER:-} && -z ${PULSE_SERVER:-} ]] && command -v pulseaudio >/dev/null; then
  exec "$repo/tests/support/pulse-null.sh" env SDL_AUDIODRIVER=pulseaudio "$0" "$@"
fi
build=$(realpath "${1:-$repo/build}")
runs=${RUNS:-10}
idle_seconds=${IDLE_SECONDS:-20}
music_tracks=${MUSIC_TRACKS:-2}
talvero=$build/talvero
bare=$build/bench/bare_window
watch=$build/bench/map_watch

for f in "$bare" "$watch"; do
  [[ -x $f ]] || { echo "measure: $f is missing; build first (make bench)" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
have_talvero=1
[[ -x $talvero ]] || { have_talvero=0; echo "measure: $talvero is missing; measuring the bare window only" >&2; }

scratch=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

source "$repo/tests/support/poll.sh"
x() { timeout 10 "$@"; }
die() { echo "measure: $*" >&2; [[ -s $scratch/app.log ]] && tail -n 20 "$scratch/app.log" >&2; exit 1; }

visible() { x xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true; }
width_is() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(x xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 0
  ((WIDTH == $2)) && echo "$WIDTH"
  return 0
}
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
cpu_ticks() { local s; s=$(<"/proc/$1/stat"); s=${s##*) }; awk '{print $12 + $13}' <<<"$s"; }
# Context switches of one thread (its status file): each is a wake-up.
switches() { awk '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print n + 0}' "$1"; }
all_switches() { local f n=0; for f in /proc/"$1"/task/*/status; do n=$((n + $(switches "$f"))); done; echo "$n"; }
thread_ticks() { local s; s=$(<"/proc/$1/task/$1/stat"); s=${s##*) }; awk '{print $12 + $13}' <<<"$s"; }
# Over $2 seconds: CPU of the process and of its GUI thread (% of one core), wake-ups a second
# of the GUI thread and of all threads.
idle_threads() {
  local hz t0 c0 g0 w0 a0 t1 c1 g1 w1 a1
  hz=$(getconf CLK_TCK)
  t0=$(now_ms); c0=$(cpu_ticks "$1"); g0=$(thread_ticks "$1"); w0=$(switches "/proc/$1/task/$1/status"); a0=$(all_switches "$1")
  sleep "$2"
  t1=$(now_ms); c1=$(cpu_ticks "$1"); g1=$(thread_ticks "$1"); w1=$(switches "/proc/$1/task/$1/status"); a1=$(all_switches "$1")
  awk -v c=$((c1 - c0)) -v g=$((g1 - g0)) -v w=$((w1 - w0)) -v a=$((a1 - a0)) -v hz="$hz" -v ms=$((t1 - t0)) \
    'BEGIN {s = ms / 1000; printf "%.2f %.2f %.1f %.1f\n", 100 * c / hz / s, 100 * g / hz / s, w / s, a / s}'
}
start() {  # start <log> <cmd...>: in the scratch data folder, output to the log; sets pid
  local log=$1
  shift
  (cd "$scratch/data" && exec "$@") >"$log" 2>&1 &
  pid=$!
  pids+=("$pid")
}
stop() { kill -TERM "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
median_of() { awk -v p="$2" -v m="$3" '$1 == p && $2 == m && $3 == "median_ms" {v = $4} END {print (v == "" ? "n/a" : v)}' "$1"; }

mkdir -p "$scratch/data"
[[ -d $repo/data ]] && cp -r "$repo/data/." "$scratch/data/"
# The sound driver is the caller's to choose (under tests/support/pulse-null.sh: pulseaudio).
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for ((i = 0; i < 300; ++i)); do [[ -s $scratch/display ]] && break; sleep 0.05; done
[[ -s $scratch/display ]] || die "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -n1 "$scratch/display")"

# The sink's monitor, where the start jingle is heard; none without a sound server.
monitor=
[[ -n ${PULSE_SERVER:-} && $SDL_AUDIODRIVER == pulseaudio ]] && monitor="${PULSE_SINK:-talvero_null}.monitor"
start_bare=n/a start_talvero=n/a ratio=n/a jingle=n/a jingle_lead=n/a jingle_paplay=n/a
if ((have_talvero)); then
  echo "start-up: $runs rounds of talvero and bare_window in turn (after one warm-up) ..."
  (cd "$scratch/data" && "$watch" --runs "$runs" ${monitor:+--sound "$monitor"} -- "$talvero" \
    ${BEFORE:+--vs "$BEFORE"} --vs "$bare") >"$scratch/start" 2>"$scratch/app.log" ||
    die "start-up of talvero${BEFORE:+, $BEFORE} or bare_window failed"
  start_talvero=$(median_of "$scratch/start" A map)
  if [[ -n ${BEFORE:-} ]]; then
    start_before=$(median_of "$scratch/start" B map)
    start_bare=$(median_of "$scratch/start" C map)
    ratio=$(awk '$1 == "ratio_map" && $2 == "A" {printf "%.2fx", $3}' "$scratch/start")
    ratio_before=$(awk '$1 == "ratio_map" && $2 == "B" {printf "%.2fx", $3}' "$scratch/start")
  else
    start_bare=$(median_of "$scratch/start" B map)
    ratio=$(awk '$1 == "ratio_map" {printf "%.2fx", $2}' "$scratch/start")
  fi
  if [[ ${PHASES:-0} == 1 ]]; then
    echo "start-up phases: $runs rounds of talvero and bare_window with bench/start_phases.cpp ..."
    (cd "$scratch/data" && "$watch" --runs "$runs" --phases "$build/bench/libstart_phases.so" -- "$talvero" \
      --vs "$bare") >"$scratch/phases" 2>>"$scratch/app.log" || die "the start-up phases of talvero or bare_window failed"
  fi
  if [[ -n $monitor ]]; then
    jingle=$(median_of "$scratch/start" A sound)
    jingle_lead=$(median_of "$scratch/start" A sound_before_map)
    if command -v paplay >/dev/null; then
      (cd "$scratch/data" && "$watch" --runs "$runs" --no-map --sound "$monitor" -- paplay sons/inicio.wav) \
        >"$scratch/paplay" 2>>"$scratch/app.log" || die "paplay of the start jingle failed"
      jingle_paplay=$(median_of "$scratch/paplay" A sound)
    fi
  fi
else
  (cd "$scratch/data" && "$watch" --runs "$runs" -- "$bare") >"$scratch/start" 2>"$scratch/app.log" ||
    die "start-up of bare_window failed"
  start_bare=$(median_of "$scratch/start" A map)
fi

echo "resident memory and idle CPU (${idle_seconds} s each) ..."
# bare_rss <variable> [options]: VmRSS of the bare window run with the options, 2 s after it showed.
bare_rss() {
  local -n into=$1
  shift
  start "$scratch/app.log" "$bare" "$@"
  wait_for 30 visible '^bare_window$' >/dev/null || die "bare_window $* did not show its window"
  sleep 2
  into=$(rss_kb "$pid")
  stop "$pid"
}
bare_rss rss_bare
# The same showing a line of text (the toolkit reads the system's font configuration for it), the
# floor of a Qt program with SDL2_mixer's output open (Debian's brings FluidSynth and SDL's display
# and sound libraries with it), and the two together.
bare_rss rss_text --label
bare_rss rss_floor --mixer
bare_rss rss_floor_text --mixer --label

start "$scratch/app.log" "$bare" --tick-ms 10
wait_for 30 visible '^bare_window$' >/dev/null || die "bare_window --tick-ms 10 did not show its window"
sleep 2
rss_bare_tick=$(rss_kb "$pid")
read -r cpu_bare _ wake_bare _ < <(idle_threads "$pid" "$idle_seconds")
stop "$pid"

# The sound font the program plays with: FluidSynth's own setting, else the system's General MIDI one.
sound_font=/usr/share/sounds/sf2/default-GM.sf2
# FluidSynth's command line rendering sons/music$1.mid to a file: its CPU as % of one core over the
# length of what it rendered (the tune and its tail).
reference_music() {
  local wav=$scratch/reference.wav TIMEFORMAT='%3U %3S' user sys
  command -v fluidsynth >/dev/null && [[ -r $sound_font ]] || { echo n/a; return; }
  { time fluidsynth -ni -q -F "$wav" -r 44100 "$sound_font" "$scratch/data/sons/music$1.mid" >/dev/null 2>&1; } \
    2>"$scratch/reference.time"
  read -r user sys <"$scratch/reference.time"
  awk -v u="$user" -v s="$sys" -v bytes="$(stat -c %s "$wav")" \
    'BEGIN {printf "%.2f\n", 100 * (u + s) / ((bytes - 44) / 4 / 44100)}'
}

# With the device open: "Som - Ligar", the track's radio item, "&OK"; then CPU and memory as it plays.
music_rows=()
play_tracks() {
  local viewer=$1 track dialog
  for track in $music_tracks; do
    x xdotool mousemove --window "$viewer" 237 244 click 1
    dialog=$(wait_for 10 visible '^Som$') || die "the dialog Som did not open"
    x xdotool mousemove --window "$dialog" 36 $((33 + (track - 1) * 21)) click 1
    sleep 0.3
    x xdotool mousemove --window "$dialog" 206 34 click 1
    sleep 2
    [[ -z $(visible '^Som$') ]] || die "the dialog Som did not close on OK (music $track)"
    read -r cpu _ _ wakeups < <(idle_threads "$pid" "$idle_seconds")
    rss_playing=$(rss_kb "$pid")
    x xdotool mousemove --window "$viewer" 260 244 click 1
    sleep 2
    music_rows+=("music$track $rss_playing $(rss_kb "$pid") $cpu $wakeups $(reference_music "$track")")
  done
}

rss_talvero=n/a cpu_talvero=n/a cpu_gui=n/a wake_gui=n/a wake_all=n/a
cpu_closed=n/a wake_closed=n/a
if ((have_talvero)); then
  start "$scratch/app.log" "$talvero"
  viewer=$(wait_for 30 visible '^Talvero Vers') || die "talvero showed no viewer within 30 s"
  sleep 3  # the start jingle has ended and the output gone quiet
  read -r cpu_closed _ _ wake_closed < <(idle_threads "$pid" "$idle_seconds")
  x xdotool mousemove --window "$viewer" 100 150 click --repeat 2 --delay 80 1
  wait_for 15 width_is "$viewer" 381 >/dev/null || die "the device did not open on a double-click"
  sleep 2
  rss_talvero=$(rss_kb "$pid")
  read -r cpu_talvero cpu_gui wake_gui wake_all < <(idle_threads "$pid" "$idle_seconds")
  play_tracks "$viewer"
  stop "$pid"
fi

mb() { [[ $1 == n/a ]] && echo n/a || awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
verdict() { [[ $1 == n/a ]] && echo "-" || awk "BEGIN {print ($2) ? \"met\" : \"MISSED\"}"; }
rt=$(mb "$rss_talvero") rb=$(mb "$rss_bare")

echo
printf '%-34s %12s %12s   %-22s %s\n' "measure" "talvero" "reference" "goal" "result"
printf '%-34s %12s %12s   %-22s %s\n' "start-up to first map, median ms" "$start_talvero" "$start_bare" \
  "<= 0.85 x bare ($ratio)" "$(verdict "$ratio" "${ratio%x} <= 0.85")"
[[ -n ${BEFORE:-} ]] && printf '%-34s %12s %12s   %-22s\n' "  the build in BEFORE, same rounds" "$start_before" \
  "$start_bare" "($ratio_before)"
if [[ -n $monitor ]]; then
  printf '%-34s %12s %12s   %-22s %s\n' "start jingle heard, median ms" "$jingle" "$jingle_paplay" \
    "before the splash" "$(verdict "$jingle_lead" "$jingle_lead > 0")"
  printf '%-34s %12s %12s\n' "  heard before the splash mapped, ms" "$jingle_lead" "-"
fi
printf '%-34s %12s %12s   %-22s %s\n' "resident memory, MB (VmRSS)" "$rt" "$rb" \
  "<= bare + 8 MB" "$(verdict "$rt" "$rt <= $rb + 8")"
printf '%-34s %12s %12s\n' "  bare window with a line of text" "$rt" "$(mb "$rss_text")"
printf '%-34s %12s %12s\n' "  bare window + SDL2_mixer open" "$rt" "$(mb "$rss_floor")"
printf '%-34s %12s %12s\n' "  the same with a line of text" "$rt" "$(mb "$rss_floor_text")"
printf '%-34s %12s %12s   %-22s %s\n' "idle CPU, % of one core" "$cpu_talvero" "$cpu_bare" \
  "< 0.5 %" "$(verdict "$cpu_talvero" "$cpu_talvero < 0.5")"
printf '%-34s %12s %12s\n' "  GUI thread, % of one core" "$cpu_gui" "$cpu_bare"
printf '%-34s %12s %12s\n' "  GUI thread, wake-ups a second" "$wake_gui" "$wake_bare"
printf '%-34s %12s %12s\n' "  all threads, wake-ups a second" "$wake_all" "-"
printf '%-34s %12s %12s   %-22s %s\n' "idle CPU, device closed, %" "$cpu_closed" "$cpu_bare" \
  "< 0.2 %" "$(verdict "$cpu_closed" "$cpu_closed < 0.2")"
printf '%-34s %12s %12s   %-22s %s\n' "  all threads, wake-ups a second" "$wake_closed" "-" \
  "none" "$(verdict "$wake_closed" "$wake_closed < 0.05")"
for row in "${music_rows[@]}"; do
  read -r name rss rss_off cpu wakeups reference <<<"$row"
  printf '%-34s %12s %12s   %-22s %s\n' "resident memory, $name playing, MB" "$(mb "$rss")" "$rt" \
    "<= device open + 12 MB" "$(verdict "$rt" "$(mb "$rss") <= $rt + 12")"
  printf '%-34s %12s %12s   %-22s %s\n' "  the music off again, MB" "$(mb "$rss_off")" "$rt" \
    "<= device open + 3 MB" "$(verdict "$rt" "$(mb "$rss_off") <= $rt + 3")"
  printf '%-34s %12s %12s   %-22s %s\n' "CPU, $name playing, % of one core" "$cpu" "$reference" \
    "<= 1.3 x fluidsynth -F" "$(verdict "$reference" "$cpu <= 1.3 * $reference")"
  printf '%-34s %12s %12s\n' "  all threads, wake-ups a second" "$wakeups" "-"
done
echo
runs_of() { awk -v p="$2" -v m="$3" '$2 == p && ($1 == "warmup" || $1 == "run") {
  for (i = 4; i < NF; i += 2) if ($i == m) printf ($1 == "warmup" ? "(warm-up %s) " : "%s "), $(i + 1) }' "$1"; }
echo "reference: the bare window, for the start-up and device-open memory rows (the device open for the music's); paplay of sons/inicio.wav, for the jingle."
if ((have_talvero)); then
  echo "talvero start-up runs, ms:     $(runs_of "$scratch/start" A map)"
  if [[ -n ${BEFORE:-} ]]; then
    echo "BEFORE start-up runs, ms:      $(runs_of "$scratch/start" B map)"
    echo "bare_window start-up runs, ms: $(runs_of "$scratch/start" C map)"
  else
    echo "bare_window start-up runs, ms: $(runs_of "$scratch/start" B map)"
  fi
  [[ -n $monitor ]] && echo "talvero jingle runs, ms:       $(runs_of "$scratch/start" A sound)"
  [[ -s $scratch/paplay ]] && echo "paplay jingle runs, ms:        $(runs_of "$scratch/paplay" A sound)"
else
  echo "bare_window start-up runs, ms: $(runs_of "$scratch/start" A map)"
fi
echo "bare_window with the 10 ms timer: VmRSS $(mb "$rss_bare_tick") MB; idle CPU is measured with the timer on."
if [[ -s $scratch/phases ]]; then
  echo
  echo "start-up phases, median ms from exec (A: talvero, B: bare_window; dlopen>/< and the other >/< pairs: a call's start and end):"
  grep -E '^[AB] (phase|x_reply)' "$scratch/phases"
fi
echo "Music rows beside: fluidsynth -ni -F out.wav -r 44100 $sound_font <tune>, CPU over the rendered length."
echo "Xvfb 1024x768x24, SDL_AUDIODRIVER=$SDL_AUDIODRIVER${PULSE_SERVER:+ (a private PulseAudio server, null sink)}, device open for memory and CPU; ${idle_seconds} s CPU window."
