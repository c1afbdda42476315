#!/usr/bin/env bash
# Installs what is missing, builds Tavomir and runs it on the bundled example script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/release/src/app/tavomir examples/first-deck.tvm /EXEC
