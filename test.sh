#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: ./test.sh -R Case2
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh

install_missing "${test_packages[@]}"
cmake --preset test --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}" >/dev/null
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
