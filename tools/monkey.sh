#!/usr/bin/env bash
# Plays long seeds of random play, each a tour of every kind of screen from one of the five locations, against a
# stand-in game server on this machine, and names the seeds that failed.
# Usage: tools/monkey.sh [PRESET] [SECONDS] [FIRST_SEED] [LAST_SEED] [AT_ONCE] [LOG_FOLDER]
# Odd seeds are debug runs, which also meet the debug console.
set -euo pipefail

preset=${1:-sanitize}
seconds=${2:-300}
first=${3:-1}
last=${4:-20}
atOnce=${5:-4}
logs=${6:-build/monkey}
bin="build/$preset/bin"
locations=(Meadow Lagoon Volcano "Snowy Peak" "Night Yard")

mkdir -p "$logs"
# A folder used before holds the address of a stand-in that has gone.
rm -f "$logs/standin.out"
"$bin/plonx-standin" --sample-mods 12 >"$logs/standin.out" 2>"$logs/standin.log" &
standinPid=$!
trap 'kill "$standinPid" 2>/dev/null || true' EXIT
until server=$(head -n 1 "$logs/standin.out" 2>/dev/null) && [[ $server == http* ]]; do
    sleep 0.1
done

play() {
    local seed=$1 status=0 debug=()
    ((seed % 2 == 0)) || debug=(--debug)
    {
        printf 'setting ServerRoot %s\ntour %s %s\nstate\n' "$server" "$seconds" "${locations[$(((seed - 1) % 5))]}" |
            nice "$bin/plonx-drive" --seed "$seed" "${debug[@]}" || status=$?
        echo "exit $status"
    } >"$logs/seed-$seed.log" 2>&1
}

running=()
for seed in $(seq "$first" "$last"); do
    while ((${#running[@]} >= atOnce)); do
        wait -n "${running[@]}" || true
        for i in "${!running[@]}"; do
            kill -0 "${running[$i]}" 2>/dev/null || unset 'running[i]'
        done
        running=("${running[@]}")
    done
    play "$seed" &
    running+=($!)
done
wait "${running[@]}" || true

failed=0
for seed in $(seq "$first" "$last"); do
    log="$logs/seed-$seed.log"
    if ! grep -q '^exit 0$' "$log" || grep -qE 'ERROR: (Address|Leak|Thread|Undefined)Sanitizer|WARNING: ThreadSanitizer|runtime error:' "$log"; then
        echo "seed $seed failed: $log"
        failed=1
    fi
done
exit "$failed"
