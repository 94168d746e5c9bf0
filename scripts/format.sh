#!/usr/bin/env bash
# Formats every source file; with --check, only reports the ones that need it.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-i)
[ "${1:-}" != --check ] || options=(--dry-run --Werror)
find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 40 -P 4 clang-format "${options[@]}"
