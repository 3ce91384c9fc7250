#!/usr/bin/env bash
# Builds the benchmarks and runs them, by hand: they are no part of the tests. Arguments go to the bench program, for
# example --rounds 5 or --benchmark_filter=frame/.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/packages.sh
install_missing "${test_packages[@]}" xvfb xauth
cmake --preset test --log-level=WARNING
cmake --build --preset test --target bench

# The game sleeps in the background until the window has news, which only a real display can wait for without polling.
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s '-screen 0 1400x1000x24' build/bin/bench "$@"
fi
exec build/bin/bench "$@"
