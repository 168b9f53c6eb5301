#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server whose only output is a null sink, as a
# desktop's sound server would stand but heard by nobody. The command finds it through
# PULSE_SERVER; the sink's monitor ("talvero_null.monitor") records what was played.
# A desktop's sink is awake: something low-latency is always connected to it. An idle null sink
# instead runs at its 2 s maximum latency with that much silence queued, which a new stream
# does not rewind, so every first sound would come about 1.9 s late. A recorder of the monitor
# at a low latency keeps it awake, from 2 s before the command starts until the server ends.
# Usage: pulse-null.sh <command> [args...]     exit status: the command's
set -euo pipefail

(($# > 0)) || { echo "usage: $0 <command> [args...]" >&2; exit 2; }
command -v pulseaudio >/dev/null || { echo "pulse-null: pulseaudio is not installed (scripts/install-deps.sh)" >&2; exit 1; }

# How long the waking recorder runs before the command: one idle latency of the sink.
awake_seconds=2
dir=$(mktemp -d)
pulse_pid=""
waker_pid=""
cleanup() {
  [[ -n $waker_pid ]] && { kill -TERM "$waker_pid" 2>/dev/null || true; wait "$waker_pid" 2>/dev/null || true; }
  [[ -n $pulse_pid ]] && { kill -TERM "$pulse_pid" 2>/dev/null || true; wait "$pulse_pid" 2>/dev/null || true; }
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$dir/runtime" "$dir/home"
cat >"$dir/server.pa" <<PA
load-module module-null-sink sink_name=talvero_null rate=44100 channels=2
set-default-sink talvero_null
load-module module-native-protocol-unix socket=$dir/runtime/native auth-anonymous=1
PA
# No session bus, no user configuration, never exits on its own while the command runs.
env HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home" \
  pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --disallow-exit=yes --log-target=file:"$dir/server.log" </dev/null >/dev/null 2>&1 &
pulse_pid=$!

export PULSE_SERVER="unix:$dir/runtime/native" PULSE_SINK=talvero_null
for ((i = 0; i < 200; ++i)); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$pulse_pid" 2>/dev/null || { echo "pulse-null: the server did not start:" >&2; cat "$dir/server.log" >&2; exit 1; }
  sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "pulse-null: the server did not answer in 10 s" >&2; exit 1; }

parec --device=talvero_null.monitor --latency-msec=10 --raw >/dev/null 2>"$dir/waker.log" </dev/null &
waker_pid=$!
# The sink has given up the silence it had queued at its idle latency.
sleep "$awake_seconds"
kill -0 "$waker_pid" 2>/dev/null || { echo "pulse-null: the monitor's recorder ended:" >&2; cat "$dir/waker.log" >&2; exit 1; }

"$@"
