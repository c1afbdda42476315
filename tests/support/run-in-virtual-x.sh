#!/bin/sh
# Runs a test program in a virtual X server. Without xvfb-run the test is skipped (exit 77), or
# fails in CI, where the set-up scripts install every package and a skip would hide a broken set-up.
if command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a "$@"
fi
if [ "$CI" = "true" ]; then
    echo "xvfb-run is missing; the set-up installs the Debian package xvfb" >&2
    exit 1
fi
echo "xvfb-run is missing, so the screen tests do not run: install the Debian package xvfb" >&2
exit 77
