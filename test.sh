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
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
