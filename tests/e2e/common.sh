# Shared by the end-to-end tests (sourced): their arguments, the tools they need, and a
# virtual X server of their own.

# A scratch folder, removed at exit once the processes in e2e_pids are killed.
scratch=$(mktemp -d)
e2e_pids=()
e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# A process waited for: no longer ours to kill.
e2e_forget() {
  local pid kept=()
  for pid in "${e2e_pids[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
  e2e_pids=("${kept[@]}")
}

# e2e_args "$@": sets binary and data from <talvero-binary> <data-folder>, or exits.
e2e_args() {
  if (($# != 2)); then
    echo "usage: $0 <talvero-binary> <data-folder>" >&2
    exit 2
  fi
  binary=$(realpath "$1")
  data=$(realpath "$2")
  [[ -x $binary ]] || { echo "FAIL: no executable at $binary" >&2; exit 1; }
  [[ -d $data ]] || { echo "FAIL: no data folder at $data" >&2; exit 1; }
}

e2e_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
  done
}

# Xvfb on a free display; sets xvfb_pid and exports DISPLAY.
e2e_start_xvfb() {
  local i
  # It writes the display number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  e2e_pids+=("$xvfb_pid")
  for ((i = 0; i < 300; ++i)); do
    [[ -s $scratch/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [[ -s $scratch/display ]] || { cat "$scratch/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$scratch/display")"
}
