#!/usr/bin/env bash
# Times decks on one thread and on card workers, for cards that cost from next to nothing to a few
# milliseconds each: workers must never build a deck slower than one thread does, also when
# handing a card over costs more than drawing it.
#
#   empty      100,000 cards of 0.1 x 0.1 cm without a line                          (/EXEC)
#   shapes      20,000 cards of 1 x 1 cm at 30 DPI, one rectangle each               (/EXEC)
#   text         5,000 cards of 3 x 4 cm at 150 DPI, a rectangle and a text          (/EXEC)
#   reference  bench/decks/reference.tvm, its rows written as bench/run-decks.sh does (/CREATEPNG)
#   realistic  bench/decks/realistic.tvm, the same rows                              (/CREATEPNG)
#
# The first three time the build alone; the decks of bench/decks run as a user runs them, with
# their PNG files and the PDF their SAVEPDF writes. Given two programs or more, the runs take
# turns (the first program, the second, ..., then the first again), so that a change of the
# machine's load falls on all of them alike, and each program's median is also given as a ratio
# to the first program's.
# Per deck, card count, worker count and program it prints the median wall time of the repeats,
# the machine's load average before the first of them, and the log's line that says how the cards
# were drawn.
#
#     bench/run-workers.sh [-e programs] [-w workers] [-r repeats] [-d decks] [-n rows]
#
#   -e  the programs, separated by commas (TAVOMIR_EXE; default build/release/src/app/tavomir)
#   -w  worker counts, separated by commas, set through TAVOMIR_CARD_WORKERS (default 1,8)
#   -r  runs per deck, count and program; the median is reported (default 3)
#   -d  decks, separated by commas (default empty,shapes,text,reference,realistic)
#   -n  rows of the reference and realistic decks, separated by commas (default 540); 10,800
#       rows write about 1.7 GB of files a run (in TMPDIR, removed after each run)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
programs="${TAVOMIR_EXE:-$here/../build/release/src/app/tavomir}"
workers="1,8"
repeats=3
decks="empty,shapes,text,reference,realistic"
rows="540"

usage() {
    sed -n '/^#     bench/,/^#       rows/p' "$0" | sed 's/^#//' >&2
    exit 2
}

while getopts "e:w:r:d:n:h" option; do
    case "$option" in
        e) programs="$OPTARG" ;;
        w) workers="$OPTARG" ;;
        r) repeats="$OPTARG" ;;
        d) decks="$OPTARG" ;;
        n) rows="$OPTARG" ;;
        *) usage ;;
    esac
done

fail() {
    echo "run-workers: $*" >&2
    exit 1
}

whole_numbers() {
    local what="$1" value
    shift
    for value in "$@"; do
        [[ "$value" =~ ^[1-9][0-9]*$ ]] || fail "the $what <$value> is not a positive whole number"
    done
}

IFS=', ' read -r -a program_list <<<"$programs"
IFS=', ' read -r -a deck_list <<<"$decks"
IFS=', ' read -r -a worker_list <<<"$workers"
IFS=', ' read -r -a row_list <<<"$rows"
whole_numbers "repeat count" "$repeats"
whole_numbers "worker count" "${worker_list[@]}"
whole_numbers "row count" "${row_list[@]}"
for index in "${!program_list[@]}"; do
    program="${program_list[$index]}"
    [ -x "$program" ] || fail "no executable program at <$program>"
    program_list[$index]="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
done
for deck in "${deck_list[@]}"; do
    case "$deck" in
        empty | shapes | text | reference | realistic) ;;
        *) fail "no deck <$deck>" ;;
    esac
done
[ -x /usr/bin/time ] || fail "/usr/bin/time is missing (Debian package time, installed by scripts/install-deps.sh)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tavomir-workers.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The rows of the decks of bench/decks, as bench/run-decks.sh writes them.
eval "$(sed -n '/^write_cards() {/,/^}/p' "$here/run-decks.sh")"

# Writes the deck into its folder; the decks of bench/decks get the rows given.
write_deck() {
    local deck="$1" folder="$2" deck_rows="$3"
    rm -rf "$folder"
    mkdir -p "$folder"
    case "$deck" in
        empty) printf 'CARDS=100000\nCARDSIZE=0.1,0.1\n' >"$folder/deck.tvm" ;;
        shapes) printf 'CARDS=20000\nCARDSIZE=1,1\nDPI=30\nRECTANGLE=1-20000,0,0,1,1,#000000,#FF0000\n' >"$folder/deck.tvm" ;;
        text)
            printf 'CARDS=5000\nCARDSIZE=3,4\nDPI=150\nRECTANGLE=1-5000,0,0,3,4,#000000,#FF0000\n%s\n%s\n' \
                'FONT=Arial,9,,#000000' 'TEXT=1-5000,"Card {§}",0,3,3,0.8,CENTER,CENTER' >"$folder/deck.tvm"
            ;;
        reference | realistic)
            cp "$here/decks/$deck.tvm" "$folder/deck.tvm"
            cp "$here/decks/picture.png" "$folder/"
            write_cards "$folder/cards.csv" "$deck_rows"
            ;;
    esac
}

# What a run of the deck writes: the build alone for the generated decks, the user's outputs for
# the decks of bench/decks.
run_switches() {
    case "$1" in
        reference | realistic) echo "/CREATEPNG /OUTPUT=$work/out/" ;;
        *) echo "/EXEC" ;;
    esac
}

median() {
    sort -g | awk '{ value[NR] = $1 } END { if (NR % 2) print value[(NR + 1) / 2]; else print (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

# One run of a program on the deck in $work/deck: its wall time goes to the program's list of
# times, its log to $work/log-<program>.txt; a failed run is reported and leaves no time.
run_once() {
    local deck="$1" count="$2" program_index="$3"
    local program="${program_list[$program_index]}" code=0
    rm -rf "$work/home" "$work/out"
    mkdir -p "$work/home" "$work/out"
    # shellcheck disable=SC2046
    (cd "$work/deck" && XDG_DATA_HOME="$work/home" TAVOMIR_CARD_WORKERS="$count" \
        /usr/bin/time -f '%e' -o "$work/time.txt" "$program" deck.tvm $(run_switches "$deck") /NOINISAVE \
        >"$work/log-$program_index.txt" 2>&1) || code=$?
    if [ "$code" != 0 ]; then
        echo "run-workers: $deck on $count workers with <$program>: exit status $code; the log:" >&2
        sed 's/^/    /' "$work/log-$program_index.txt" >&2
        status=1
        return
    fi
    echo "$(tail -n 1 "$work/time.txt")" >>"$work/walls-$program_index.txt"
}

# The runs of every program on the deck in $work/deck, taking turns, then a line per program.
time_deck() {
    local deck="$1" deck_rows="$2" count="$3" run index first_median="" wall ratio drawn
    local load
    load="$(cut -d' ' -f1-3 /proc/loadavg)"
    rm -f "$work"/walls-*.txt
    for ((run = 1; run <= repeats; ++run)); do
        for index in "${!program_list[@]}"; do run_once "$deck" "$count" "$index"; done
    done
    for index in "${!program_list[@]}"; do
        [ -s "$work/walls-$index.txt" ] || continue
        wall="$(median <"$work/walls-$index.txt")"
        [ -n "$first_median" ] || first_median="$wall"
        ratio="$(awk -v wall="$wall" -v first="$first_median" 'BEGIN { printf "%.3f", wall / first }')"
        drawn="$(grep -m1 -o 'Cards drawn.*' "$work/log-$index.txt" || echo "(no line on how the cards were drawn)")"
        printf '%-10s %6s %7d %7d %8.2f %6s  %-14s  %s\n' "$deck" "$deck_rows" "$count" "$((index + 1))" "$wall" \
            "$ratio" "$load" "$drawn"
    done
}

for index in "${!program_list[@]}"; do echo "program $((index + 1)): ${program_list[$index]}"; done
printf '%-10s %6s %7s %7s %8s %6s  %-14s  %s\n' deck rows workers program wall_s ratio "load before" \
    "how the cards were drawn"
status=0
for deck in "${deck_list[@]}"; do
    case "$deck" in
        reference | realistic) deck_rows_list=("${row_list[@]}") ;;
        *) deck_rows_list=("-") ;;
    esac
    for deck_rows in "${deck_rows_list[@]}"; do
        write_deck "$deck" "$work/deck" "$deck_rows"
        for count in "${worker_list[@]}"; do time_deck "$deck" "$deck_rows" "$count"; done
    done
done
exit "$status"
