#!/usr/bin/env bash
# ThreadSanitizer run of the sound tests: the effect player's thread and SDL's audio thread
# beside the GUI thread. Builds only the test binary, in its own folder, and runs only the
# tests named in the filter; any race, lock-order inversion or thread leak fails it.
# Usage: tsan.sh [build-folder]              (default build-tsan)
#        TSAN_FILTER='Suite.*:Other.*' tsan.sh   to run other tests
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=${1:-build-tsan}
# The sound and music tests: the effects, the player beside the output's thread, the loop watcher.
filter=${TSAN_FILTER:-'SoundEffects.*:QuietOutput.*:SoundWithoutDevice.*:MusicPlayer.*:MusicOnTheOutput.*:MusicTest.*:*MusicTrackEnds*:*MusicLoop*:*MusicFailure*:*MusicOffFreesTheSynth*:CostlyTune.*:*NoteFlood*:*TuneWithinABuffer*:*SamplesAtOpen*:FontSamples.*'}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" -j"$jobs" --target talvero_tests

# Qt and SDL are not instrumented; what they do inside stays out of the reports, what our code
# does on their threads is in them.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 report_thread_leaks=1 suppressions=$PWD/tests/sanitizers/tsan.supp ${TSAN_OPTIONS:-}"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/tests/talvero_tests" --gtest_filter="$filter"
