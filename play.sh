#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)
source "$project/scripts/setup.sh"

install_packages
(cd "$project" && build release plonx)
exec "$project/build/release/bin/plonx" "$@"
