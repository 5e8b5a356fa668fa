#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests. It needs no display.
# Usage: ./test.sh [release|sanitize|thread|dev] [FILTER]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=${1:-release}
filter=${2:-*}

install_packages
build "$preset"

# The tests are dealt into more shards than there are cores, since a few of them take far longer than the rest.
shards=$(($(nproc) * 4))
logs=build/$preset/test-logs
rm -rf "$logs"
mkdir -p "$logs"

run_shard() {
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$1 timeout 40m \
        "build/$preset/bin/plonx-tests" --gtest_filter="$filter" >"$logs/$1.log" 2>&1 || touch "$logs/$1.failed"
}
export -f run_shard
export shards preset filter logs
seq 0 $((shards - 1)) | xargs -P "$(nproc)" -n 1 bash -c 'run_shard "$0"'

passed=$(cat "$logs"/*.log | grep -c '^\[       OK \]' || true)
failed=0
for mark in "$logs"/*.failed; do
    [[ -e $mark ]] || continue
    log=${mark%.failed}.log
    grep -v -e '^\[       OK \]' -e '^\[----------\]' -e '^$' "$log" || true
    # A shard that crashed has no failure line, and counts as one.
    count=$(grep -c '^\[  FAILED  \].* ms)$' "$log" || true)
    failed=$((failed + (count > 0 ? count : 1)))
done

echo "$passed passed, $failed failed"
((passed > 0 && failed == 0))
