#!/usr/bin/env bash
# Writes the record of each walkthrough anew: its whole output, which a test compares line by line. Run it after a
# change that moves what a walkthrough shows or says on purpose, then read `git diff walkthroughs/` line by line.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
[[ -x build/bin/replay ]] || cmake --preset play --log-level=WARNING >/dev/null
cmake --build build --target replay assets
for script in walkthroughs/*.replay; do
    build/bin/replay --pages "$script" >"${script%.replay}.record.txt"
    echo "wrote ${script%.replay}.record.txt"
done
