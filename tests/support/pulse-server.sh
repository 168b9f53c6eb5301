# A private PulseAudio server whose only output is a null sink, in a folder of its own: sourced by
# pulse-null.sh and pulse-restartable.sh, which set `pulse_name` (for messages) and `pulse_dir`.
# The command beside it finds it through PULSE_SERVER; the sink's monitor ("talvero_null.monitor")
# records what was played.
# shellcheck shell=bash

# The server's set-up and the address the command reaches it at.
pulse_prepare() {
  mkdir -p "$pulse_dir/runtime" "$pulse_dir/home"
  cat >"$pulse_dir/server.pa" <<PA
load-module module-null-sink sink_name=talvero_null rate=44100 channels=2
set-default-sink talvero_null
load-module module-native-protocol-unix socket=$pulse_dir/runtime/native auth-anonymous=1
PA
  export PULSE_SERVER="unix:$pulse_dir/runtime/native" PULSE_SINK=talvero_null
}

# Starts the server and waits until it answers; its pid in `pulse_pid`.
pulse_start() {
  rm -f "$pulse_dir/runtime/native"
  # No session bus, no user configuration, never exits on its own while the command runs.
  env HOME="$pulse_dir/home" XDG_RUNTIME_DIR="$pulse_dir/runtime" XDG_CONFIG_HOME="$pulse_dir/home" \
    pulseaudio -n -F "$pulse_dir/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disallow-exit=yes --log-target=file:"$pulse_dir/server.log" </dev/null >/dev/null 2>&1 &
  pulse_pid=$!
  local i
  for ((i = 0; i < 200; ++i)); do
    pactl info >/dev/null 2>&1 && return 0
    kill -0 "$pulse_pid" 2>/dev/null || { echo "$pulse_name: the server did not start:" >&2; cat "$pulse_dir/server.log" >&2; return 1; }
    sleep 0.05
  done
  echo "$pulse_name: the server did not answer in 10 s" >&2
  return 1
}

# A desktop's sink is awake: something low-latency is always connected to it. An idle null sink
# instead runs at its 2 s maximum latency with that much silence queued, which a new stream does
# not rewind, so every first sound would come about 1.9 s late. A recorder of the monitor at a low
# latency keeps it awake; its pid in `waker_pid`.
pulse_wake() {
  parec --device=talvero_null.monitor --latency-msec=10 --raw >/dev/null 2>"$pulse_dir/waker.log" </dev/null &
  waker_pid=$!
}
