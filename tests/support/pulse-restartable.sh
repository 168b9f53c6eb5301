#!/usr/bin/env bash
# Like pulse-null.sh, a private PulseAudio server with a null sink beside a command (pulse-server.sh),
# but one that the command may kill and start again: PULSE_SERVER_CTL names a helper that takes
#   kill    kills the server by its pid (SIGKILL: gone as a crashed server is) and waits for its end
#   start   starts a new server on the same socket and waits until it answers
# Usage: pulse-restartable.sh <command> [args...]     exit status: the command's
set -euo pipefail

(($# > 0)) || { echo "usage: $0 <command> [args...]" >&2; exit 2; }
command -v pulseaudio >/dev/null || { echo "pulse-restartable: pulseaudio is not installed (scripts/install-deps.sh)" >&2; exit 1; }
support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$support/pulse-server.sh"

pulse_name=pulse-restartable
pulse_dir=$(mktemp -d)
cleanup() {
  "$pulse_dir/ctl" kill 2>/dev/null || true
  rm -rf "$pulse_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

pulse_prepare
cat >"$pulse_dir/ctl" <<CTL
#!/usr/bin/env bash
# The server's pid is in $pulse_dir/pid while it runs, its monitor's recorder's in $pulse_dir/recorder.
set -euo pipefail
source "$support/pulse-server.sh"
pulse_name=pulse-restartable pulse_dir="$pulse_dir"
case \${1:-} in
  kill)
    [[ -s "$pulse_dir/recorder" ]] && { kill -TERM "\$(<"$pulse_dir/recorder")" 2>/dev/null || true; rm -f "$pulse_dir/recorder"; }
    [[ -s "$pulse_dir/pid" ]] || exit 0
    pid=\$(<"$pulse_dir/pid")
    rm -f "$pulse_dir/pid"
    kill -KILL "\$pid" 2>/dev/null || true
    # Gone, or a zombie that nobody has reaped yet (it is not our child).
    for ((i = 0; i < 200; ++i)); do
      [[ \$(awk '{print \$3}' "/proc/\$pid/stat" 2>/dev/null || echo Z) == Z ]] && exit 0
      sleep 0.05
    done
    echo "pulse-restartable: server \$pid did not end" >&2; exit 1 ;;
  start)
    pulse_start || { [[ -n \${pulse_pid:-} ]] && kill -KILL "\$pulse_pid" 2>/dev/null; exit 1; }
    echo "\$pulse_pid" >"$pulse_dir/pid"
    pulse_wake
    echo "\$waker_pid" >"$pulse_dir/recorder" ;;
  *) echo "usage: \$0 kill|start" >&2; exit 2 ;;
esac
CTL
chmod +x "$pulse_dir/ctl"
export PULSE_SERVER_CTL="$pulse_dir/ctl"

"$pulse_dir/ctl" start
"$@"
