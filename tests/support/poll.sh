# Waiting for a real process or server, bounded: sourced by tests/e2e/lib.sh and scripts/measure.sh.
# shellcheck shell=bash

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Polls "$@" until it prints something, for at most $1 seconds; the output is the result. Gives up
# at once when the command named in `wait_guard` (none unless the caller sets it) fails: what was
# awaited has gone.
wait_for() {
  local seconds=$1 out deadline
  shift
  deadline=$(($(now_ms) + seconds * 1000))
  while (($(now_ms) < deadline)); do
    out=$("$@") && [[ -n $out ]] && { echo "$out"; return 0; }
    [[ -z ${wait_guard:-} ]] || "$wait_guard" || return 1
    sleep 0.05
  done
  return 1
}
