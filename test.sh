#!/usr/bin/env bash
# Builds everything and runs the tests; needs no display.
#   ./test.sh              all tests
#   ./test.sh -L core      arguments go to ctest
#   ./test.sh --sanitize   under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
folder=build sanitize=OFF
if [ "${1:-}" = --sanitize ]; then
    folder=build-sanitize sanitize=ON
    shift
fi
build "$folder" all -DLUMORA_SANITIZE=$sanitize
scripts/format.sh --check
# Every test process keeps its temporary files in a folder of its own below the build folder. The run is given an
# empty temporary folder, which must stay so.
watched="$PWD/$folder/tests/watched-temporary"
rm -rf "$watched" && mkdir -p "$watched"
TMPDIR="$watched" ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
if [ -n "$(ls -A "$watched")" ]; then
    echo "The tests left this in the temporary folder:" >&2
    ls -A "$watched" >&2
    exit 1
fi
rmdir "$watched"
