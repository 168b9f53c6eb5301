#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server whose only output is a null sink, as a
# desktop's sound server would stand but heard by nobody. The command finds it through
# PULSE_SERVER; the sink's monitor ("talvero_null.monitor") records what was played.
# Usage: pulse-null.sh <command> [args...]     exit status: the command's
set -euo pipefail

(($# > 0)) || { echo "usage: $0 <command> [args...]" >&2; exit 2; }
command -v pulseaudio >/dev/null || { echo "pulse-null: pulseaudio is not installed (scripts/install-deps.sh)" >&2; exit 1; }

dir=$(mktemp -d)
pulse_pid=""
cleanup() {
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

"$@"
