#!/usr/bin/env bash
# Sets up, builds and runs every test: once optimised, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, the tests that run threads under ThreadSanitizer, then the
# fuzz targets for about a minute. Exits with the status of the test runs.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
prowl_install_missing
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
jobs=$(nproc)

prowl_build build -DCMAKE_BUILD_TYPE=Release -DPROWL_WERROR=$werror
status=0
ctest --test-dir build --output-on-failure -j "$jobs" || status=1

# The sanitized builds keep line tables only (-g1): that is all their reports need, and
# full debug information costs about a third of their compile time.
prowl_build build-asan -DCMAKE_BUILD_TYPE=Debug -DPROWL_SANITIZE=ON -DPROWL_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DPROWL_WERROR=$werror
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1

# Only the thread tests and the libraries they link are built here (tests/CMakeLists.txt).
prowl_build build-tsan --target thread_tests -- -DCMAKE_BUILD_TYPE=Debug -DPROWL_TSAN=ON -DPROWL_DESKTOP=OFF \
    -DPROWL_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DPROWL_WERROR=$werror
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp \
    ctest --test-dir build-tsan --output-on-failure -j "$jobs" || status=1

scripts/fuzz.sh || status=1

if [ $status -eq 0 ]; then echo "All tests passed (optimised, address- and thread-sanitized builds, fuzz targets)."; fi
exit $status
