#!/usr/bin/env bash
# Builds the fuzz targets (in the sanitizer build, preset "asan", clang), replays each target's
# seed corpus once, then fuzzes the targets side by side, one per core, each for the given number
# of seconds (default 30). Fails when any target finds a crash, a hang, a leak, an input that eats
# too much memory, or a sanitizer report; the input that did it is kept in
# build/asan/fuzz/artifacts/<target>/ for the regression test.
#
#   scripts/run-fuzz.sh [seconds] [target...]     targets by name, e.g. "expressions"; default all
#
# The committed seeds in fuzz/corpus/<target>/ are only read: what the fuzzer learns goes into a
# temporary work corpus that is thrown away.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: paths below the checkout count relative to it, and the build folder stays out of the
# hash of debug builds, so a clone at another path hits the cache of an earlier one.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# The precompiled headers are cached too: their build time and the macros they define do not change
# what a file compiles to here.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

seconds="${1:-30}"
# One input may take this long before it counts as a hang. The sanitized, instrumented build runs
# a slow but finite input (a long range, a large store file) for a few seconds, more on a busy
# machine; a real hang runs for ever. TAVOMIR_FUZZ_TIMEOUT lowers it for hunting slow inputs.
input_timeout="${TAVOMIR_FUZZ_TIMEOUT:-25}"
# A fixed seed makes a run repeatable; TAVOMIR_FUZZ_SEED=0 lets libFuzzer pick one.
seed="${TAVOMIR_FUZZ_SEED:-1}"
# Targets fuzzed at once; each is single-threaded.
parallel="${TAVOMIR_FUZZ_JOBS:-$(nproc)}"
shift || true

# The targets share the sanitizer build with the tests; only they and what they link are built
# here (scripts/run-tests.sh has built everything already).
[ -f build/asan/CMakeCache.txt ] || cmake --preset asan >/dev/null
cmake --build --preset asan --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in build/asan/fuzz/fuzz_*; do
    [ -x "$binary" ] && [ -f "$binary" ] && targets+=("${binary##*/fuzz_}")
  done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# run_target <target> <phase> <corpus folders and libFuzzer options...>: one run of the target,
# its output in $work/<target>.<phase>.log; a failure leaves $work/<target>.<phase>.failed. Paths
# are absolute: a target may change its working folder.
run_target() {
  local target="$1" phase="$2"
  shift 2
  local artifacts="$PWD/build/asan/fuzz/artifacts/${target}/"
  # A target with a dictionary (the words of its language) gets it.
  local dictionary=()
  [ -f "fuzz/dict/${target}.dict" ] && dictionary=(-dict="$PWD/fuzz/dict/${target}.dict")
  # A target may give libFuzzer options of its own, one a line, in fuzz/options/<target>.args
  # (the scripts target: inputs of a few kilobytes, and any allocation past 2 GB is a failure).
  local options=()
  [ -f "fuzz/options/${target}.args" ] && mapfile -t options <"fuzz/options/${target}.args"
  mkdir -p "$work/$target" "$artifacts" "fuzz/corpus/${target}"
  if ! "$PWD/build/asan/fuzz/fuzz_${target}" "$@" -timeout="$input_timeout" -rss_limit_mb=2048 "${dictionary[@]}" \
       "${options[@]}" -print_final_stats=1 -artifact_prefix="$artifacts" >"$work/$target.$phase.log" 2>&1; then
    touch "$work/$target.$phase.failed"
  fi
}

# run_all <phase> [libFuzzer options...]: every target, at most $parallel at a time; a target
# whose seeds failed to replay is not fuzzed (its first input would fail again).
run_all() {
  local phase="$1"
  shift
  for target in "${targets[@]}"; do
    [ -f "$work/$target.replay.failed" ] && continue
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    if [ "$phase" = replay ]; then
      run_target "$target" "$phase" "$PWD/fuzz/corpus/${target}" "$@" &
    else
      run_target "$target" "$phase" "$work/$target" "$PWD/fuzz/corpus/${target}" "$@" &
    fi
  done
  wait
}

# report <phase>: the failures of the phase with their logs; the names of the targets that failed.
failed=()
report() {
  local phase="$1"
  for target in "${targets[@]}"; do
    if [ -f "$work/$target.$phase.failed" ]; then
      failed+=("$target")
      tail -n 60 "$work/$target.$phase.log"
      echo "run-fuzz: ${target} FAILED in the ${phase}; the input is in build/asan/fuzz/artifacts/${target}/"
    elif [ "$phase" = fuzz ]; then
      grep -E '^stat::number_of_executed_units' "$work/$target.$phase.log" | sed "s/^/run-fuzz: ${target} /" || true
    fi
  done
}

echo "run-fuzz: replaying the seeds of ${#targets[@]} targets"
run_all replay -runs=0
report replay

echo "run-fuzz: fuzzing ${#targets[@]} targets for ${seconds} s each, ${parallel} at a time"
run_all fuzz -max_total_time="$seconds" -seed="$seed"
report fuzz

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-fuzz: failures in ${failed[*]}"
  exit 1
fi
echo "run-fuzz: all ${#targets[@]} targets ran clean"
