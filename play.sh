#!/usr/bin/env bash
# Sets up, builds and starts Prowl; every argument goes to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
prowl_install_missing
prowl_build build -DCMAKE_BUILD_TYPE=Release -DPROWL_BENCHMARKS=OFF >/dev/null
exec build/src/app/prowl "$@"
