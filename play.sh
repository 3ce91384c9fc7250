#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: ./play.sh --help
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/packages.sh"

install_missing "${play_packages[@]}"
(
    cd "$root"
    cmake --preset play --log-level=WARNING >/dev/null
    cmake --build --preset play
)
exec "$root/build/bin/quillmora" "$@"
