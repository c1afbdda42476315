#!/bin/sh
# Runs a test program in a virtual X server with a window manager, as on a user's desktop: the
# manager frames, places and activates the windows the tests show. Without Xvfb or openbox the
# test is skipped (exit 77), or fails in CI, where the set-up scripts install every package and a
# skip would hide a broken set-up.
#
#   run-in-virtual-x.sh [-s "-screen 0 WxHxD"] program [arguments...]
#
# Every run gets a server of its own, which picks a free display number itself (-displayfd), so
# CTest may run several of these side by side; only a client holding this run's cookie connects.
screen="-screen 0 1920x1200x24"
if [ "$1" = "-s" ]; then
    screen="$2"
    shift 2
fi
missing=""
command -v Xvfb >/dev/null 2>&1 || missing="Xvfb (Debian package xvfb)"
command -v xauth >/dev/null 2>&1 || missing="$missing xauth (Debian package xauth)"
command -v openbox >/dev/null 2>&1 || missing="$missing openbox (Debian package openbox)"
if [ -n "$missing" ]; then
    if [ "$CI" = "true" ]; then
        echo "missing: $missing; the set-up installs them" >&2
        exit 1
    fi
    echo "missing: $missing, so the screen tests do not run" >&2
    exit 77
fi

work=$(mktemp -d) || exit 1
server=""
manager=""
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# fail <message>: the set-up went wrong; the test did not run.
fail() {
    echo "run-in-virtual-x: $1" >&2
    exit 1
}

# wait_for <seconds> <condition...>: polls the condition ten times a second, failing after the
# given time or as soon as the server has gone.
wait_for() {
    limit=$(($1 * 10))
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -gt $limit ] && return 1
        kill -0 "$server" 2>/dev/null || return 1
        sleep 0.1
    done
}

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
export XAUTHORITY="$work/auth"
: >"$XAUTHORITY"
# The server takes every cookie of its file, whatever display it names.
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || fail "no cookie for the server"
# shellcheck disable=SC2086  # the screen option is several words
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp $screen 3>"$work/display" 2>"$work/server.log" &
server=$!
has_display() { [ -s "$work/display" ] && grep -q '^[0-9][0-9]*$' "$work/display"; }
wait_for 60 has_display || { cat "$work/server.log" >&2; fail "the virtual X server did not start"; }
display=":$(cat "$work/display")"
xauth -q -f "$XAUTHORITY" add "$display" MIT-MAGIC-COOKIE-1 "$cookie" || fail "no cookie for $display"
export DISPLAY="$display"

# The manager starts first and says when it is up (its start-up command touches a file); the
# test runs only then.
openbox --startup "touch $work/manager-ready" >/dev/null 2>&1 &
manager=$!
manager_ready() { [ -e "$work/manager-ready" ] && kill -0 "$manager" 2>/dev/null; }
wait_for 30 manager_ready || fail "the window manager openbox did not start"

"$@"
status=$?
exit $status
