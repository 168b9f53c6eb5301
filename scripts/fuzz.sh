#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang, AddressSanitizer and UBSan) in their own folder and
# runs each for a while on its seed corpus. Any crash, sanitizer report, leak, input working
# longer than 0.5 s of CPU time or process over 2 GB fails the run; what failed is left in the
# work folder. A loaded machine stretches wall times, not the inputs' work: the run passes there too.
# Usage: fuzz.sh [seconds-per-target] [build-folder]       (defaults: 60, build-fuzz)
#
# Flags, and why:
#   -max_total_time=N   how long each target runs
#   -timeout=10         libFuzzer's own per-input limit counts wall seconds, which a loaded machine
#                       stretches; the targets stop at 0.5 s of CPU time themselves
#                       (fuzz/FuzzSupport.h), and this catches an input that hangs without working
#   -rss_limit_mb=2048  the process may not grow past 2 GB (and no one allocation either)
#   -detect_leaks=1     LeakSanitizer after inputs that leave memory allocated
#   -max_len=65536      room for scan scripts and wave data, small enough to stay fast
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-60}
build=${2:-build-fuzz}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$jobs"

work=$(realpath "$build")/runs
rm -rf "$work"
mkdir -p "$work"

# Seed folders of each target; new inputs go to the work folder, never into the repository.
declare -A seeds=(
  [jpeg]="fuzz/corpus/jpeg fuzz/regressions/jpeg tests/fixtures/jpeg"
  [wav]="fuzz/corpus/wav fuzz/regressions/wav"
  [ico]="fuzz/regressions/ico resources/gallery"
  [bmp]="fuzz/corpus/bmp fuzz/regressions/bmp"
  [midi]="fuzz/regressions/midi tests/fixtures/midi data/sons"
)
declare -A dicts=([jpeg]=fuzz/jpeg.dict [wav]=fuzz/wav.dict)

failed=()
IFS=';' read -r -a targets <"$build/targets.txt"
for target in "${targets[@]}"; do
  [[ -n ${seeds[$target]:-} ]] || { echo "fuzz.sh: no seed folders for the target $target" >&2; exit 1; }
  binary=$build/${target}_fuzz
  mkdir -p "$work/$target/new"
  existing=()
  for dir in ${seeds[$target]}; do [[ -d $dir ]] && existing+=("$dir"); done
  flags=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -detect_leaks=1 -max_len=65536
         -print_final_stats=1 -artifact_prefix="$work/$target/")
  [[ -n ${dicts[$target]:-} ]] && flags+=(-dict="${dicts[$target]}")
  echo "== $target: ${seconds} s"
  if SDL_AUDIODRIVER=dummy "$binary" "${flags[@]}" "$work/$target/new" "${existing[@]}" \
       >"$work/$target/log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$work/$target/log" | tr '\n' ' '
    echo
  else
    echo "FAIL: $target; its log and the input that failed are in $work/$target" >&2
    grep -E 'ERROR|SUMMARY|slow input|Test unit written' "$work/$target/log" | head -20 >&2
    failed+=("$target")
  fi
done
((${#failed[@]} == 0)) || { echo "fuzzing failed: ${failed[*]}" >&2; exit 1; }
echo "fuzzing: no failures"
