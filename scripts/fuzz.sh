#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (FUZZ_SECONDS,
# default 12) over its corpus in tests/fuzz/corpus/NAME. Every corpus file runs first, so a
# crash input copied there stays a regression case. Exits non-zero when a target fails;
# the failing input is left in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-12}
targets=(fuzz_scenario_parse fuzz_scenario_run fuzz_date fuzz_prefs_open fuzz_host_url fuzz_picture_decode)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROWL_FUZZ=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DPROWL_DESKTOP=OFF -DPROWL_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

mkdir -p build-fuzz/crashes
status=0
for t in "${targets[@]}"; do
    # New inputs go to a scratch corpus, so the repository's stays as it was committed.
    found=build-fuzz/found/$t
    mkdir -p "$found"
    if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build-fuzz/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/crashes/$t-" "$found" "tests/fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1; then
        echo "fuzz: $t ok ($(grep -ao 'number_of_executed_units: [0-9]*' "build-fuzz/$t.log" | cut -d' ' -f2) runs)"
    else
        echo "fuzz: $t FAILED; see build-fuzz/$t.log and build-fuzz/crashes/"
        tail -n 40 "build-fuzz/$t.log"
        status=1
    fi
done
exit $status
