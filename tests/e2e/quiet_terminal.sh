#!/usr/bin/env bash
# The real program prints nothing when all is well, whatever the sound setup: it is started
# side by side under one virtual X server with SDL's dummy driver, with ALSA and no sound card,
# as a desktop without a sound server has it, and (when PulseAudio is installed) with a sound
# server of its own; and with Wayland named before X where there is no Wayland to reach. Each runs past its splash and start sound to the closed device, is ended
# as the session would end it, and must have written nothing to stdout or stderr.
# Usage: quiet_terminal.sh <talvero-binary> <data-folder>
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
start_x

# A desktop without a sound server: nothing to find, and nothing spawned to find.
mkdir -p "$scratch/runtime"
chmod 700 "$scratch/runtime"
echo "autospawn = no" >"$scratch/pulse-client.conf"
base=(env -u PULSE_SERVER -u SDL_AUDIODRIVER -u QT_LOGGING_RULES -u XDG_RUNTIME_DIR
      PULSE_CLIENTCONFIG="$scratch/pulse-client.conf" QT_QPA_PLATFORM=xcb)

# Wayland named first where it is not there (no runtime folder; a socket its compositor left
# behind): X is used, and the failed try says nothing.
mkdir -m 700 "$scratch/stale-runtime"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$scratch/stale-runtime/wayland-0"

names=(dummy_driver alsa_without_a_card no_sound_server wayland_first_without_a_runtime_folder
       wayland_first_with_a_stale_socket)
setups=(
  "SDL_AUDIODRIVER=dummy"
  "SDL_AUDIODRIVER=alsa ALSA_CARD=31" # a card that is not there, whatever the machine has
  "XDG_RUNTIME_DIR=$scratch/runtime"
  "SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland;xcb"
  "SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland;xcb XDG_RUNTIME_DIR=$scratch/stale-runtime"
)

if command -v pulseaudio >/dev/null; then
  mkdir -p "$scratch/pulse"
  chmod 700 "$scratch/pulse"
  XDG_RUNTIME_DIR=$scratch/pulse HOME=$scratch/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disable-shm=yes -L "module-null-sink sink_name=quiet" \
    -L "module-native-protocol-unix socket=$scratch/pulse/native auth-anonymous=1" >"$scratch/pulse.log" 2>&1 &
  helper_pids="$helper_pids $!"
  for ((i = 0; i < 100; ++i)); do
    [[ -S $scratch/pulse/native ]] && break
    sleep 0.05
  done
  if [[ -S $scratch/pulse/native ]]; then
    names+=(sound_server)
    setups+=("PULSE_SERVER=unix:$scratch/pulse/native XDG_RUNTIME_DIR=$scratch/runtime")
  else
    echo "note: PulseAudio did not start; the run with a sound server is left out"
  fi
else
  echo "note: PulseAudio is not installed; the run with a sound server is left out"
fi

app=()
for i in "${!names[@]}"; do
  cp -r "$scratch/data" "$scratch/data-$i"
  read -r -a setup <<<"${setups[$i]}"
  (cd "$scratch/data-$i" && exec "${base[@]}" "${setup[@]}" "$binary") >"$scratch/out-$i" 2>&1 &
  app[$i]=$!
  helper_pids="$helper_pids $!"
done

# The viewer shows 5.5 s after start: by then the splash, the start sound and the audio
# output (or its failure) are behind each program.
viewer_of() { timeout 10 xdotool search --all --onlyvisible --pid "$1" --name '^Talvero Vers' 2>/dev/null | head -n1; }
failed=0
for i in "${!names[@]}"; do
  found=""
  for ((t = 0; t < 400; ++t)); do
    found=$(viewer_of "${app[$i]}" || true)
    [[ -n $found ]] && break
    kill -0 "${app[$i]}" 2>/dev/null || break
    sleep 0.05
  done
  [[ -n $found ]] || { echo "FAIL: ${names[$i]}: no viewer window within 20 s" >&2; failed=1; }
done
sleep 0.5

for i in "${!names[@]}"; do
  kill -TERM "${app[$i]}" 2>/dev/null || true
  rc=0
  wait "${app[$i]}" || rc=$?
  helper_pids=${helper_pids/ ${app[$i]}/}
  if ((rc != 0)); then
    echo "FAIL: ${names[$i]}: exited with status $rc" >&2
    failed=1
  fi
  if [[ -s $scratch/out-$i ]]; then
    echo "FAIL: ${names[$i]} (${setups[$i]}) printed:" >&2
    sed 's/^/  | /' "$scratch/out-$i" >&2
    failed=1
  else
    echo "${names[$i]}: nothing printed"
  fi
done
((failed == 0)) && echo "PASS"
exit "$failed"
