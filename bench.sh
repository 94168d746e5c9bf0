#!/usr/bin/env bash
# Builds and runs the benchmarks; arguments go to Google Benchmark (--benchmark_filter=series).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
build build lumora_bench
exec build/bench/lumora_bench "$@"
