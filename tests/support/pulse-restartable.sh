#!/usr/bin/env bash
# Like pulse-null.sh, a private PulseAudio server with a null sink beside a command, but one that
# the command may kill and start again: PULSE_SERVER_CTL names a helper that takes
#   kill    kills the server by its pid (SIGKILL: gone as a crashed server is) and waits for its end
#   start   starts a new server on the same socket and waits until it answers
# Usage: pulse-restartable.sh <command> [args...]     exit status: the command's
set -euo pipefail

(($# > 0)) || { echo "usage: $0 <command> [args...]" >&2; exit 2; }
command -v pulseaudio >/dev/null || { echo "pulse-restartable: pulseaudio is not installed (scripts/install-deps.sh)" >&2; exit 1; }

dir=$(mktemp -d)
cleanup() {
  "$dir/ctl" kill 2>/dev/null || true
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
export PULSE_SERVER="unix:$dir/runtime/native" PULSE_SINK=talvero_null

cat >"$dir/ctl" <<CTL
#!/usr/bin/env bash
# The server's pid is in $dir/pid while it runs, its monitor's recorder's in $dir/recorder.
set -euo pipefail
case \${1:-} in
  kill)
    [[ -s "$dir/recorder" ]] && { kill -TERM "\$(<"$dir/recorder")" 2>/dev/null || true; rm -f "$dir/recorder"; }
    [[ -s "$dir/pid" ]] || exit 0
    pid=\$(<"$dir/pid")
    rm -f "$dir/pid"
    kill -KILL "\$pid" 2>/dev/null || true
    # Gone, or a zombie that nobody has reaped yet (it is not our child).
    for ((i = 0; i < 200; ++i)); do
      [[ \$(awk '{print \$3}' "/proc/\$pid/stat" 2>/dev/null || echo Z) == Z ]] && exit 0
      sleep 0.05
    done
    echo "pulse-restartable: server \$pid did not end" >&2; exit 1 ;;
  start)
    rm -f "$dir/runtime/native"
    # No session bus, no user configuration, never exits on its own.
    env HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home" \\
      pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \\
      --disallow-exit=yes --log-target=file:"$dir/server.log" </dev/null >/dev/null 2>&1 &
    pid=\$!
    echo "\$pid" >"$dir/pid"
    for ((i = 0; i < 200; ++i)); do
      if pactl info >/dev/null 2>&1; then
        # A recorder of the monitor at a low latency keeps the sink awake, as a desktop's is:
        # an idle null sink would hold every first sound for its 2 s latency.
        parec -d talvero_null.monitor --latency-msec=10 >/dev/null 2>&1 </dev/null &
        echo \$! >"$dir/recorder"
        exit 0
      fi
      kill -0 "\$pid" 2>/dev/null || { echo "pulse-restartable: the server did not start:" >&2; cat "$dir/server.log" >&2; exit 1; }
      sleep 0.05
    done
    echo "pulse-restartable: the server did not answer in 10 s" >&2; exit 1 ;;
  *) echo "usage: \$0 kill|start" >&2; exit 2 ;;
esac
CTL
chmod +x "$dir/ctl"
export PULSE_SERVER_CTL="$dir/ctl"

"$dir/ctl" start
"$@"
