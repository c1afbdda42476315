#!/usr/bin/env bash
# Installs what is missing, builds everything once with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang; the program, the tests, the benchmarks and the fuzz targets
# share that build), gives each fuzz target a short run after replaying its seeds
# (scripts/run-fuzz.sh), then runs every test, as many at a time as there are cores, so the run
# ends with CTest's summary. Each step says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: paths below the checkout count relative to it, and the build folder stays out of the
# hash of debug builds, so a clone at another path hits the cache of an earlier one.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# The precompiled headers are cached too: their build time and the macros they define do not change
# what a file compiles to here.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# step <what> <command...>: runs the command and says how long it took.
step() {
  local what="$1" started=$SECONDS
  shift
  "$@"
  echo "run-tests: ${what} took $((SECONDS - started)) s"
}

step "installing" bash scripts/install-deps.sh
step "configuring" cmake --preset asan
step "building" cmake --build --preset asan
step "fuzzing" bash scripts/run-fuzz.sh "${TAVOMIR_FUZZ_SECONDS:-30}"
step "testing" ctest --preset asan --parallel "$(nproc)"
