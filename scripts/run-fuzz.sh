#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz", clang) and runs each for the given number of seconds
# (default 30) on its seed corpus. Fails when any target finds a crash, a hang, a leak, an input
# that eats too much memory, or a sanitizer report; the input that did it is kept in
# build/fuzz/artifacts/<target>/ for the regression test.
#
#   scripts/run-fuzz.sh [seconds] [target...]     targets by name, e.g. "expressions"; default all
#
# The committed seeds in fuzz/corpus/<target>/ are only read: what the fuzzer learns goes into a
# temporary work corpus that is thrown away.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
# One input may take this long before it counts as a hang. The sanitized, instrumented build runs
# a slow but finite input (a long range, a large store file) for a few seconds, more on a busy
# machine; a real hang runs for ever. TAVOMIR_FUZZ_TIMEOUT lowers it for hunting slow inputs.
input_timeout="${TAVOMIR_FUZZ_TIMEOUT:-25}"
# A fixed seed makes a run repeatable; TAVOMIR_FUZZ_SEED=0 lets libFuzzer pick one.
seed="${TAVOMIR_FUZZ_SEED:-1}"
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in build/fuzz/fuzz/fuzz_*; do
    [ -x "$binary" ] && [ -f "$binary" ] && targets+=("${binary##*/fuzz_}")
  done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
for target in "${targets[@]}"; do
  binary="build/fuzz/fuzz/fuzz_${target}"
  seeds="fuzz/corpus/${target}"
  artifacts="build/fuzz/artifacts/${target}/"
  mkdir -p "$work/$target" "$artifacts" "$seeds"
  # A target with a dictionary (the words of its language) gets it.
  dictionary=()
  [ -f "fuzz/dict/${target}.dict" ] && dictionary=(-dict="fuzz/dict/${target}.dict")
  # A target may give libFuzzer options of its own, one a line, in fuzz/options/<target>.args
  # (the scripts target: inputs of a few kilobytes, and any allocation past 2 GB is a failure).
  options=()
  [ -f "fuzz/options/${target}.args" ] && mapfile -t options <"fuzz/options/${target}.args"
  echo "run-fuzz: ${target} for ${seconds} s"
  if "$binary" "$work/$target" "$seeds" -max_total_time="$seconds" -timeout="$input_timeout" -seed="$seed" -rss_limit_mb=2048 \
       "${dictionary[@]}" "${options[@]}" -print_final_stats=1 -artifact_prefix="$artifacts" >"$work/$target.log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$work/$target.log" | sed "s/^/run-fuzz: ${target} /" || true
  else
    failed+=("$target")
    tail -n 60 "$work/$target.log"
    echo "run-fuzz: ${target} FAILED; the input is in ${artifacts}"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-fuzz: failures in ${failed[*]}"
  exit 1
fi
echo "run-fuzz: all ${#targets[@]} targets ran clean"
