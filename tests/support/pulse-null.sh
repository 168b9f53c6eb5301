#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server whose only output is a null sink, as a
# desktop's sound server would stand but heard by nobody (pulse-server.sh). The sink is kept
# awake from 2 s before the command starts until the server ends.
# Usage: pulse-null.sh <command> [args...]     exit status: the command's
set -euo pipefail

(($# > 0)) || { echo "usage: $0 <command> [args...]" >&2; exit 2; }
command -v pulseaudio >/dev/null || { echo "pulse-null: pulseaudio is not installed (scripts/install-deps.sh)" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/pulse-server.sh"

# How long the waking recorder runs before the command: one idle latency of the sink.
awake_seconds=2
pulse_name=pulse-null
pulse_dir=$(mktemp -d)
pulse_pid=""
waker_pid=""
cleanup() {
  [[ -n $waker_pid ]] && { kill -TERM "$waker_pid" 2>/dev/null || true; wait "$waker_pid" 2>/dev/null || true; }
  [[ -n $pulse_pid ]] && { kill -TERM "$pulse_pid" 2>/dev/null || true; wait "$pulse_pid" 2>/dev/null || true; }
  rm -rf "$pulse_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

pulse_prepare
pulse_start || exit 1
pulse_wake
# The sink has given up the silence it had queued at its idle latency.
sleep "$awake_seconds"
kill -0 "$waker_pid" 2>/dev/null || { echo "pulse-null: the monitor's recorder ended:" >&2; cat "$pulse_dir/waker.log" >&2; exit 1; }

"$@"
