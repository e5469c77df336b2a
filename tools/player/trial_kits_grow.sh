#!/bin/sh
# Prepares the goal trial of every dungeon at two ranks below, at and two ranks above its
# recommended rank (no frame is played) and checks that each hero is dressed, that a higher
# rank never carries a weaker weapon or armour than a lower one, and that the recommended rank
# carries something stronger than two ranks below (else only ten hit points part them).
# usage: trial_kits_grow.sh PLAYER WORK_DIR
set -eu
player=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
for d in "1 8" "2 15" "3 22" "4 30"; do
    set -- $d
    last=""
    for r in $(($2 - 2)) "$2" $(($2 + 2)); do
        # One frame is the whole budget: the player stops with 3 once the saves are written.
        status=0
        out=$("$player" --data-dir "$work/d$1-r$r" --trial "$1" "$r" --max-frames 1 2>/dev/null) ||
            status=$?
        [ "$status" -eq 3 ] || { echo "dungeon $1 rank $r: the trial ended with $status"; exit 1; }
        kit=$(printf '%s\n' "$out" | sed -n 's/^trial kit: weapon [0-9]* (strength \([0-9.]*\),.*armour [0-9]* (strength \([0-9.]*\),.*/\1 \2/p')
        [ -n "$kit" ] || { echo "dungeon $1 rank $r: no kit line in: $out"; exit 1; }
        echo "dungeon $1 rank $r: weapon and armour strength $kit"
        if [ -n "$last" ]; then
            echo "$last $kit" | awk '{ exit !($3 >= $1 && $4 >= $2) }' || {
                echo "dungeon $1 rank $r carries less than two ranks below ($last)"; exit 1; }
            [ "$r" -ne "$2" ] || echo "$last $kit" | awk '{ exit !($3 > $1 || $4 > $2) }' || {
                echo "dungeon $1: the recommended rank carries what two ranks below do ($kit)"
                exit 1; }
        fi
        last=$kit
    done
done
