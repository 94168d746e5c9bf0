#!/usr/bin/env bash
# Runs a command on a fresh X server under a window manager. SCREEN sets its size (1280x900).
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
mkfifo "$work/display" "$work/ready"
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x900}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
read -r number <"$work/display"
export DISPLAY=":$number" LUMORA_TEST_DESKTOP=1
export LSAN_OPTIONS="suppressions=$(dirname "$0")/library_leaks.txt:print_suppressions=0"
export ASAN_OPTIONS=new_delete_type_mismatch=0 # the web engine deletes an object of its own by the wrong type
openbox --startup "sh -c 'echo >$work/ready'" >/dev/null 2>&1 &
read -r <"$work/ready"
"$@"
