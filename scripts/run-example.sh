#!/usr/bin/env bash
# Installs what is missing, builds Tavomir and runs it on the bundled example deck: a PDF and one
# PNG per card, written into build/example.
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
cmake --preset release
# The program alone: the tests and benchmarks are built by their own commands.
cmake --build --preset release --target tavomir
output="$PWD/build/example/"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/release/src/app/tavomir examples/creatures.tvm \
  /CREATEPNG /CREATEPDF "/OUTPUT=$output" /NOINISAVE
echo "The example deck is in $output: creatures.pdf and one picture per card (creatures_1.png ...)."
