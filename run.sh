#!/usr/bin/env bash
# Builds Lumora, installs it into dist/ (keeping your files there) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
build build program
cmake --install build --prefix dist >/dev/null
exec dist/lumora "$@"
