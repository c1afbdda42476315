#!/usr/bin/env bash
# Times what a user runs on a page of many image keys: a deck of one card whose HTMLFILE page is
# "*r* " written N times, each "*r*" an HTMLIMAGE key of a small picture, built from the command
# line with its PNG file:
#     tavomir keys.tvm /CREATEPNG /OUTPUT=<folder>/
# The keys' tags count towards the bound on a page's elements (20,000): a page of fewer keys is
# drawn (exit status 0), one of more is refused, naming the bound, with exit status 2. Either
# should take time that grows in step with N, and a refused page no longer than a drawn one.
# With -m definitions the deck defines 10,000 HTMLIMAGE keys, "*k00001*" to "*k10000*", and its
# page is "*" written N times: no key is found, and the time should grow in step with N alone,
# not with N times the definitions whose key starts with "*".
# Given two programs or more, the runs take turns, so that a change of the machine's load falls
# on all of them alike. Per count and program it prints the median wall time of the repeats, the
# exit status, and the machine's load average before the first run.
#
#     bench/run-page-keys.sh [-e programs] [-m keys|definitions] [-n counts] [-r repeats]
#
#   -e  the programs, separated by commas (TAVOMIR_EXE; default build/release/src/app/tavomir)
#   -m  the deck: keys (one definition, N keys; the default) or definitions (10,000 definitions,
#       N "*")
#   -n  N, counts separated by commas (default 10000,19995,40000,80000,160000 for keys and
#       10000,20000,40000 for definitions)
#   -r  runs per count and program; the median is reported (default 3)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
programs="${TAVOMIR_EXE:-$here/../build/release/src/app/tavomir}"
mode=keys
counts=""
repeats=3

usage() {
    sed -n '/^#     bench/,/^#   -r/p' "$0" | sed 's/^#//' >&2
    exit 2
}

while getopts "e:m:n:r:h" option; do
    case "$option" in
        e) programs="$OPTARG" ;;
        m) mode="$OPTARG" ;;
        n) counts="$OPTARG" ;;
        r) repeats="$OPTARG" ;;
        *) usage ;;
    esac
done

fail() {
    echo "run-page-keys: $*" >&2
    exit 1
}

case "$mode" in
    keys) counts="${counts:-10000,19995,40000,80000,160000}" ;;
    definitions) counts="${counts:-10000,20000,40000}" ;;
    *) fail "<$mode> is no mode: keys or definitions" ;;
esac
IFS=', ' read -r -a program_list <<<"$programs"
IFS=', ' read -r -a count_list <<<"$counts"
for value in "$repeats" "${count_list[@]}"; do
    [[ "$value" =~ ^[1-9][0-9]*$ ]] || fail "<$value> is not a positive whole number"
done
for index in "${!program_list[@]}"; do
    program="${program_list[$index]}"
    [ -x "$program" ] || fail "no executable program at <$program>"
    program_list[$index]="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
done
[ -x /usr/bin/time ] || fail "/usr/bin/time is missing (Debian package time, installed by scripts/install-deps.sh)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tavomir-page-keys.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The deck, its picture and a page of the given count: of keys of its one definition, or of "*"
# beside its 10,000 definitions.
write_deck() {
    local count="$1"
    rm -rf "$work/deck"
    mkdir -p "$work/deck"
    cp "$here/decks/picture.png" "$work/deck/red.png"
    {
        printf 'CARDS=1\nCARDSIZE=6,9\n'
        if [ "$mode" = keys ]; then
            printf 'HTMLIMAGE=1,*r*,red.png,0.1,0.1\n'
        else
            awk 'BEGIN { for (key = 1; key <= 10000; ++key) printf "HTMLIMAGE=1,*k%05d*,red.png,0.1,0.1\n", key }'
        fi
        printf 'HTMLFILE=1,page.html,0.5,0.5,5,8,#FFFFFF\n'
    } >"$work/deck/keys.tvm"
    local piece='*r* '
    [ "$mode" = keys ] || piece='*'
    awk -v count="$count" -v piece="$piece" 'BEGIN { for (written = 0; written < count; ++written) printf "%s", piece }' \
        >"$work/deck/page.html"
}

# The median of the numbers on standard input, as bench/run-workers.sh takes it.
eval "$(sed -n '/^median() {/,/^}/p' "$here/run-workers.sh")"

# One run of a program: its wall time goes to the program's list, its exit status to its file.
run_once() {
    local index="$1" code=0
    rm -rf "$work/home" "$work/out"
    mkdir -p "$work/home" "$work/out"
    (cd "$work/deck" && XDG_DATA_HOME="$work/home" /usr/bin/time -f '%e' -o "$work/time.txt" \
        "${program_list[$index]}" keys.tvm /CREATEPNG /OUTPUT="$work/out/" /NOINISAVE \
        >"$work/log-$index.txt" 2>&1) || code=$?
    tail -n 1 "$work/time.txt" >>"$work/walls-$index.txt"
    echo "$code" >"$work/status-$index.txt"
}

for index in "${!program_list[@]}"; do echo "program $((index + 1)): ${program_list[$index]}"; done
printf '%8s %7s %8s %6s  %s\n' "$([ "$mode" = keys ] && echo keys || echo stars)" program wall_s status "load before"
for keys in "${count_list[@]}"; do
    write_deck "$keys"
    load="$(cut -d' ' -f1-3 /proc/loadavg)"
    rm -f "$work"/walls-*.txt
    for ((run = 1; run <= repeats; ++run)); do
        for index in "${!program_list[@]}"; do run_once "$index"; done
    done
    for index in "${!program_list[@]}"; do
        printf '%8d %7d %8.2f %6s  %s\n' "$keys" "$((index + 1))" "$(median <"$work/walls-$index.txt")" \
            "$(cat "$work/status-$index.txt")" "$load"
    done
done
