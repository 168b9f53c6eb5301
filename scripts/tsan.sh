#!/usr/bin/env bash
# ThreadSanitizer run of the tests labelled "threads" (tests/CMakeLists.txt: the files marked
# THREADS, whose code runs on the effect player's thread and SDL's audio thread beside the GUI
# thread, and the sound server's restart). Builds only their test program, in its own folder; any
# race, lock-order inversion or thread leak fails it.
# Usage: tsan.sh [build-folder] [ctest arguments...]     (default build-tsan; e.g. -R MusicTest)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=${1:-build-tsan}
(($# > 0)) && shift
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" -j"$jobs" --target talvero_threaded_tests

# Qt and SDL are not instrumented; what they do inside stays out of the reports, what our code
# does on their threads is in them.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 report_thread_leaks=1 suppressions=$PWD/tests/sanitizers/tsan.supp ${TSAN_OPTIONS:-}"
ctest --test-dir "$build" -L threads --output-on-failure -j"$jobs" "$@"
