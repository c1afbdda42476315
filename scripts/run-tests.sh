#!/usr/bin/env bash
# Installs what is missing, gives each fuzz target a short run (scripts/run-fuzz.sh), then builds
# everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, so the run
# ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: paths below the checkout count relative to it, and the build folder stays out of the
# hash of debug builds, so a clone at another path hits the cache of an earlier one.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# The precompiled headers are cached too: their build time and the macros they define do not change
# what a file compiles to here.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
bash scripts/install-deps.sh
bash scripts/run-fuzz.sh "${TAVOMIR_FUZZ_SECONDS:-30}"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
