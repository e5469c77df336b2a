#!/bin/sh
# Plays a short prefix (a new game to RANK and RUNS dungeon runs, with the waits for hit points
# between them) twice with the same seed and the same clock moves, then compares every file the
# two data folders hold, byte for byte.
# usage: same_run_twice.sh PLAYER WORK_DIR RANK RUNS SEED
set -eu
player=$1
work=$2
rank=$3
runs=$4
seed=$5
rm -rf "$work"
mkdir -p "$work"
for lap in a b; do
    "$player" --data-dir "$work/$lap" --seed "$seed" --prefix "$rank" "$runs" --csv "$work/$lap.csv" \
        >"$work/$lap.out" 2>"$work/$lap.err" || {
        echo "lap $lap did not reach the prefix:"; cat "$work/$lap.out"; exit 1; }
done
cat "$work/a.out"
grep -q "prefix reached: rank $rank" "$work/a.out" || { echo "the prefix did not end at rank $rank"; exit 1; }
[ "$(grep -c "^run: " "$work/a.out")" -ge "$runs" ] || { echo "too few dungeon runs"; exit 1; }
grep -q "^player: .* [1-9][0-9]* s waiting" "$work/a.out" || { echo "the clock never moved"; exit 1; }
files=$(cd "$work/a" && find . -type f | sort)
[ -n "$files" ] || { echo "the first lap saved nothing"; exit 1; }
[ "$files" = "$(cd "$work/b" && find . -type f | sort)" ] || {
    echo "the two laps saved different files"; exit 1; }
for f in $files; do
    cmp "$work/a/$f" "$work/b/$f" || { echo "the two laps differ in $f"; exit 1; }
done
cmp "$work/a.csv" "$work/b.csv" || { echo "the two laps' time series differ"; exit 1; }
echo "both laps saved the same $(echo "$files" | wc -l) files"
