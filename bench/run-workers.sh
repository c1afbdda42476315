#!/usr/bin/env bash
# Times the build alone (tavomir deck.tvm /EXEC) on one thread and on card workers, for decks whose
# cards cost from next to nothing to a few milliseconds each: workers must never build a deck
# slower than one thread does, also when handing a card over costs more than drawing it.
#
#   empty      100,000 cards of 0.1 x 0.1 cm without a line
#   shapes      20,000 cards of 1 x 1 cm at 30 DPI, one rectangle each
#   text         5,000 cards of 3 x 4 cm at 150 DPI, a rectangle and a text with the card number
#   reference      540 cards of bench/decks/reference.tvm (its SAVEPDF writes the pages too)
#
# Per deck and worker count it prints the median wall time of the repeats, the machine's load
# average before the first of them, and the log's line that says how the cards were drawn.
#
#     bench/run-workers.sh [-e executable] [-w workers] [-r repeats] [-d decks]
#
#   -e  the program (TAVOMIR_EXE; default build/release/src/app/tavomir)
#   -w  worker counts, separated by commas, set through TAVOMIR_CARD_WORKERS (default 1,8)
#   -r  runs per deck and count, the median is reported (default 3)
#   -d  decks, separated by commas (default empty,shapes,text,reference)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
exe="${TAVOMIR_EXE:-$here/../build/release/src/app/tavomir}"
workers="1,8"
repeats=3
decks="empty,shapes,text,reference"

usage() {
    sed -n '/^#     bench/,/^#   -d/p' "$0" | sed 's/^#//' >&2
    exit 2
}

while getopts "e:w:r:d:h" option; do
    case "$option" in
        e) exe="$OPTARG" ;;
        w) workers="$OPTARG" ;;
        r) repeats="$OPTARG" ;;
        d) decks="$OPTARG" ;;
        *) usage ;;
    esac
done

fail() {
    echo "run-workers: $*" >&2
    exit 1
}

[ -x "$exe" ] || fail "no executable program at <$exe>"
[[ "$repeats" =~ ^[1-9][0-9]*$ ]] || fail "the repeat count <$repeats> is not a positive whole number"
exe="$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tavomir-workers.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The reference deck's rows, as bench/run-decks.sh writes them.
eval "$(sed -n '/^write_cards() {/,/^}/p' "$here/run-decks.sh")"

write_deck() {
    local deck="$1" folder="$work/$1"
    mkdir -p "$folder"
    case "$deck" in
        empty) printf 'CARDS=100000\nCARDSIZE=0.1,0.1\n' >"$folder/deck.tvm" ;;
        shapes) printf 'CARDS=20000\nCARDSIZE=1,1\nDPI=30\nRECTANGLE=1-20000,0,0,1,1,#000000,#FF0000\n' >"$folder/deck.tvm" ;;
        text)
            printf 'CARDS=5000\nCARDSIZE=3,4\nDPI=150\nRECTANGLE=1-5000,0,0,3,4,#000000,#FF0000\n%s\n%s\n' \
                'FONT=Arial,9,,#000000' 'TEXT=1-5000,"Card {§}",0,3,3,0.8,CENTER,CENTER' >"$folder/deck.tvm"
            ;;
        reference)
            cp "$here/decks/reference.tvm" "$folder/deck.tvm"
            cp "$here/decks/picture.png" "$folder/"
            write_cards "$folder/cards.csv" 540
            ;;
        *) fail "no deck <$deck>" ;;
    esac
}

median() {
    sort -g | awk '{ value[NR] = $1 } END { if (NR % 2) print value[(NR + 1) / 2]; else print (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

printf '%-10s %7s %8s  %-14s  %s\n' deck workers wall_s "load before" "how the cards were drawn"
IFS=', ' read -r -a deck_list <<<"$decks"
IFS=', ' read -r -a worker_list <<<"$workers"
status=0
for deck in "${deck_list[@]}"; do
    write_deck "$deck"
    for count in "${worker_list[@]}"; do
        [[ "$count" =~ ^[1-9][0-9]*$ ]] || fail "the worker count <$count> is not a positive whole number"
        load="$(cut -d' ' -f1-3 /proc/loadavg)"
        walls=()
        for ((run = 1; run <= repeats; ++run)); do
            rm -rf "$work/home"
            mkdir -p "$work/home"
            code=0
            (cd "$work/$deck" && XDG_DATA_HOME="$work/home" TAVOMIR_CARD_WORKERS="$count" \
                /usr/bin/time -f '%e' -o "$work/time.txt" "$exe" deck.tvm /EXEC /NOINISAVE >"$work/log.txt" 2>&1) ||
                code=$?
            if [ "$code" != 0 ]; then
                echo "run-workers: $deck on $count workers, run $run: exit status $code; the log:" >&2
                sed 's/^/    /' "$work/log.txt" >&2
                status=1
                continue
            fi
            walls+=("$(tail -n 1 "$work/time.txt")")
        done
        [ ${#walls[@]} -gt 0 ] || continue
        drawn="$(grep -m1 -o 'Cards drawn.*' "$work/log.txt" || echo "(no line on how the cards were drawn)")"
        printf '%-10s %7d %8.2f  %-14s  %s\n' "$deck" "$count" "$(printf '%s\n' "${walls[@]}" | median)" "$load" "$drawn"
    done
done
exit "$status"
