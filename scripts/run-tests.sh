#!/usr/bin/env bash
# Installs what is missing, gives each fuzz target a short run (scripts/run-fuzz.sh), then builds
# everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, so the run
# ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/run-fuzz.sh "${TAVOMIR_FUZZ_SECONDS:-30}"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
