#!/usr/bin/env bash
# Sets up, builds and starts Prowl; every argument goes to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
prowl_install_missing
# Its own build directory, so it and test.sh (build/) never reconfigure each other.
prowl_build build-play --target prowl -- -DCMAKE_BUILD_TYPE=Release -DPROWL_BENCHMARKS=OFF >/dev/null
exec build-play/src/app/prowl "$@"
