#!/bin/sh
# Runs a test program in a virtual X server with a window manager, as on a user's desktop: the
# manager frames, places and activates the windows the tests show. Without xvfb-run or openbox the
# test is skipped (exit 77), or fails in CI, where the set-up scripts install every package and a
# skip would hide a broken set-up.
#
#   run-in-virtual-x.sh [-s "-screen 0 WxHxD"] program [arguments...]
screen="-screen 0 1920x1200x24"
if [ "$1" = "-s" ]; then
    screen="$2"
    shift 2
fi
missing=""
command -v xvfb-run >/dev/null 2>&1 || missing="xvfb-run (Debian package xvfb)"
command -v openbox >/dev/null 2>&1 || missing="$missing openbox (Debian package openbox)"
if [ -n "$missing" ]; then
    if [ "$CI" = "true" ]; then
        echo "missing: $missing; the set-up installs them" >&2
        exit 1
    fi
    echo "missing: $missing, so the screen tests do not run" >&2
    exit 77
fi

# Inside the server: the manager starts first and says when it is up (its start-up command
# touches a file); the test runs only then, and the manager ends with it.
inside='
ready=$(mktemp -u)
openbox --startup "touch $ready" >/dev/null 2>&1 &
manager=$!
tries=0
while [ ! -e "$ready" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 $manager 2>/dev/null; then
        echo "the window manager openbox did not start" >&2
        exit 1
    fi
    sleep 0.1
done
rm -f "$ready"
"$@"
status=$?
kill $manager 2>/dev/null
wait $manager 2>/dev/null
exit $status
'
exec xvfb-run -a -s "$screen" sh -c "$inside" run-in-virtual-x "$@"
