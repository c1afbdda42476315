#!/usr/bin/env bash
# Times what a user runs: the tavomir executable on a deck linked to a CSV file, from the command
# line, writing one PNG file a card, the script's SAVEPDF writing the printed pages:
#     tavomir deck.tvm /CREATEPNG /OUTPUT=<folder>/
# Each run gets a fresh folder with the deck, cards.csv (one row a card) and picture.png, and a
# data folder of its own, as a new user has (no settings file). Per run it prints the wall time,
# the processor time of the program (user + system), the processor milliseconds per card, the
# cores kept busy (processor time over wall time), the peak resident memory, the machine's load
# average before the run and the log's line that says how the cards were drawn; then the median
# of the repeats per deck and card count. A run fails when the program's exit status is not 0,
# a PNG file or the PDF is missing, or the log names a problem of the script or an error.
#
#     bench/run-decks.sh [-e executable] [-n counts] [-r repeats] [-d decks] [-t threads] [-k]
#
#   -e  the program (TAVOMIR_EXE; default build/release/src/app/tavomir)
#   -n  card counts, separated by commas (BENCH_CARDS; default 540, a few seconds a deck); the
#       sizes that show whether memory stays flat: -n 540,10800,50000 (50,000 cards write about
#       8 GB of PNG files and PDF a run, and take minutes)
#   -r  runs per deck and count, the median is reported (BENCH_REPEATS; default 3)
#   -d  decks of bench/decks, separated by commas (BENCH_DECKS; default reference,realistic)
#   -t  a line "THREADS=<threads>" put first in the deck, as a user adds it: the cards are drawn by
#       that many child copies of the program (default none)
#   -k  keep each deck's folder (with the last run's files) and say where it is
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
exe="${TAVOMIR_EXE:-$here/../build/release/src/app/tavomir}"
counts="${BENCH_CARDS:-540}"
repeats="${BENCH_REPEATS:-3}"
decks="${BENCH_DECKS:-reference,realistic}"
threads=""
keep=0

usage() {
    sed -n '/^#     bench/,/^#   -k/p' "$0" | sed 's/^#//' >&2
    exit 2
}

while getopts "e:n:r:d:t:kh" option; do
    case "$option" in
        e) exe="$OPTARG" ;;
        n) counts="$OPTARG" ;;
        r) repeats="$OPTARG" ;;
        d) decks="$OPTARG" ;;
        t) threads="$OPTARG" ;;
        k) keep=1 ;;
        *) usage ;;
    esac
done

fail() {
    echo "run-decks: $*" >&2
    exit 1
}

# A card's PNG file and its share of the PDF take up to about 160 KB on the realistic deck; a
# count whose files would not fit beside what the disk keeps free is refused before it starts
# rather than filling the disk halfway through.
needed_kb() { echo $(($1 * 160 + 65536)); }
free_kb() { df -Pk "$1" | awk 'NR == 2 { print $4 }'; }

[ -x "$exe" ] || fail "no executable program at <$exe>"
[ -x /usr/bin/time ] || fail "/usr/bin/time is missing (Debian package time, installed by scripts/install-deps.sh)"
[[ "$repeats" =~ ^[1-9][0-9]*$ ]] || fail "the repeat count <$repeats> is not a positive whole number"
[[ -z "$threads" || "$threads" =~ ^[1-9][0-9]*$ ]] || fail "the THREADS value <$threads> is not a positive whole number"
IFS=', ' read -r -a count_list <<<"$counts"
IFS=', ' read -r -a deck_list <<<"$decks"
for count in "${count_list[@]}"; do
    [[ "$count" =~ ^[1-9][0-9]*$ ]] || fail "the card count <$count> is not a positive whole number"
done
for deck in "${deck_list[@]}"; do
    [ -f "$here/decks/$deck.tvm" ] || fail "no deck <$deck> in $here/decks"
done
exe="$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")"
# Without a display the program draws offscreen, as in the README's example.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi

# One row a card: a name, a power from 1 to 7, one of eight colours and a rule text of 10 to 20
# words, some with commas.
write_cards() {
    local file="$1" rows="$2"
    local colors=("#8B5A2B" "#4F81BD" "#E46C0A" "#5F497A" "#9BBB59" "#7F7F7F" "#C0504D" "#4BACC6")
    local texts=(
        "When this creature enters play, draw a card and discard a card from your hand."
        "Tap an untapped ally you control: this creature gets +2 power until the end of the turn."
        "Whenever an opponent casts a spell, you may pay one gold. If you do, counter that spell."
        "Flying. This creature cannot be blocked except by creatures with flying or reach."
        "At the start of your turn, gain one life for each forest you control."
        "Sacrifice this creature: destroy target artifact or enchantment an opponent controls, then shuffle your discard pile into your deck."
        "Other creatures you control get +1 power while this creature guards the gate."
        "Look at the top three cards of your deck, put one into your hand and the rest on the bottom in any order."
    )
    {
        echo "Name,Power,Color,Text"
        local card
        for ((card = 1; card <= rows; ++card)); do
            printf 'Card %d,%d,%s,"%s"\n' "$card" $((card % 7 + 1)) "${colors[card % 8]}" "${texts[card % 8]}"
        done
    } >"$file"
}

median() {
    sort -g | awk '{ value[NR] = $1 } END { if (NR % 2) print value[(NR + 1) / 2]; else print (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

work=""
cleanup() {
    if [ -n "$work" ] && [ -d "$work" ]; then
        if [ "$keep" = 1 ]; then echo "run-decks: kept $work"; else rm -rf "$work"; fi
    fi
}
trap cleanup EXIT

printf '%-10s %6s %3s %8s %8s %7s %5s %8s  %-14s  %s\n' deck cards run wall_s cpu_s cpu_ms/c cores peak_mb "load before" "how the cards were drawn"
status=0
for deck in "${deck_list[@]}"; do
    for count in "${count_list[@]}"; do
        cleanup
        work="$(mktemp -d "${TMPDIR:-/tmp}/tavomir-decks.XXXXXX")"
        if [ "$(free_kb "$work")" -lt "$(needed_kb "$count")" ]; then
            fail "$count cards need about $(($(needed_kb "$count") / 1024)) MB in $(dirname "$work"), which has $(($(free_kb "$work") / 1024)) MB free (TMPDIR moves the runs)"
        fi
        cp "$here/decks/$deck.tvm" "$here/decks/picture.png" "$work/"
        if [ -n "$threads" ]; then
            { echo "THREADS=$threads"; cat "$here/decks/$deck.tvm"; } >"$work/$deck.tvm"
        fi
        write_cards "$work/cards.csv" "$count"
        pdf="$work/$(sed -n 's/^SAVEPDF=\([^,]*\).*/\1/p' "$work/$deck.tvm" | tr -d '\r')"
        walls=() cpus=() peaks=()
        for ((run = 1; run <= repeats; ++run)); do
            rm -rf "$work/out" "$work/home" "$pdf"
            mkdir -p "$work/out" "$work/home"
            load="$(cut -d' ' -f1-3 /proc/loadavg)"
            code=0
            (cd "$work" && XDG_DATA_HOME="$work/home" /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" \
                "$exe" "$deck.tvm" /CREATEPNG "/OUTPUT=$work/out/" >"$work/log.txt" 2>&1) || code=$?
            # After a failure the figures follow a line that names the exit status or the signal.
            wall=0 user=0 sys=0 peak_kb=0
            read -r wall user sys peak_kb < <(tail -n 1 "$work/time.txt") || true
            problems=()
            [ "$code" = 0 ] || problems+=("exit status $code")
            pngs="$(find "$work/out" -maxdepth 1 -name '*.png' | wc -l)"
            [ "$pngs" = "$count" ] || problems+=("$pngs PNG files for $count cards")
            [ -s "$pdf" ] || problems+=("no PDF at $pdf")
            # The log names a script's problems by their line number, "12: Invalid color ...".
            if grep -qiE '^[0-9]+: |^error|: error' "$work/log.txt"; then problems+=("problems in the log"); fi
            # Child copies write no such line of their own; the parent says when it built the cards itself.
            drawn="$(grep -m1 -oE 'Cards drawn.*|THREADS is not used.*' "$work/log.txt" ||
                { [ -n "$threads" ] && echo "by the child copies of THREADS=$threads"; } ||
                echo "(no line on how the cards were drawn)")"
            cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')"
            printf '%-10s %6d %3d %8.2f %8.2f %7.1f %5.2f %8.1f  %-14s  %s\n' "$deck" "$count" "$run" "$wall" "$cpu" \
                "$(awk -v c="$cpu" -v n="$count" 'BEGIN { print 1000 * c / n }')" \
                "$(awk -v c="$cpu" -v w="$wall" 'BEGIN { print (w > 0 ? c / w : 0) }')" \
                "$(awk -v k="$peak_kb" 'BEGIN { print k / 1024 }')" "$load" "$drawn"
            if [ ${#problems[@]} -gt 0 ]; then
                echo "run-decks: $deck with $count cards, run $run: $(IFS=';'; echo "${problems[*]}" | sed 's/;/; /g'); the log:" >&2
                sed 's/^/    /' "$work/log.txt" >&2
                status=1
                continue
            fi
            walls+=("$wall") cpus+=("$cpu") peaks+=("$(awk -v k="$peak_kb" 'BEGIN { print k / 1024 }')")
        done
        if [ ${#walls[@]} -gt 0 ]; then
            wall="$(printf '%s\n' "${walls[@]}" | median)"
            cpu="$(printf '%s\n' "${cpus[@]}" | median)"
            peak="$(printf '%s\n' "${peaks[@]}" | median)"
            printf '%-10s %6d %3s %8.2f %8.2f %7.1f %5.2f %8.1f  median of %d good runs of %d\n' "$deck" "$count" med \
                "$wall" "$cpu" "$(awk -v c="$cpu" -v n="$count" 'BEGIN { print 1000 * c / n }')" \
                "$(awk -v c="$cpu" -v w="$wall" 'BEGIN { print (w > 0 ? c / w : 0) }')" "$peak" \
                "${#walls[@]}" "$repeats"
        fi
    done
done
exit "$status"
