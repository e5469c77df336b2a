#!/bin/sh
# The player drinks a heal bottle between the waves: a rank-2 hero with the club, no armour and
# three bottles goes on one run (seed 4) for the weapon shop's wood, where a monster leaves him
# below half his hit points at a choice; the bottle is drunk there, from the choice bar, before
# the next wave.
# usage: choice_heal_run.sh PLAYER WORK_DIR
set -eu
player=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
data=$work/data
cat >"$data/prefs.json" <<'JSON'
{"floats":{},"ints":{
"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntMansionFloor":1,
"TovaniDatakeyIntMansionEntranceLevel":1,"TovaniDatakeyIntStartEquipment":1,
"TovaniDatakeyIntPlayerRank":2,"TovaniDatakeyIntPlayerHp":35,"TovaniDatakeyIntPlayerCoin":50,
"TovaniDatakeyIntTutorialBase":5,"TovaniDatakeyIntTutorialRank":1,"TovaniDatakeyIntViewTitle":1,
"EquipWeaponInventoryNum":0,"EquipArmorInventoryNum":0,
"FirstEnterDungeon":1,"isFirstBattleStart":1,"isFirstBattleFinish":1,"isAreaClearTutorialDone":1},
"strings":{}}
JSON
echo '{"_equipmentList":[{"_index":0,"_durable":20,"_kind":0}]}' >"$data/EquipmentSaveData.json"
echo '{"_toolList":[{"_index":0,"_num":3,"_kind":0}]}' >"$data/ToolItemSaveData.json"
# The first house stands; the weapon shop's four pieces of wood are what the run sets out for.
echo '{"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":1800003600}]}' \
    >"$data/RoomSaveData.json"
"$player" --data-dir "$data" --seed 4 --prefix 2 1 --csv "$work/run.csv" >"$work/out" 2>"$work/err" || {
    echo "the run did not end as planned:"; cat "$work/out"; tail -3 "$work/run.csv"; exit 1; }
cat "$work/out"
grep ',tool,' "$work/run.csv" | grep -q 'between waves$' || {
    echo "no bottle was drunk between the waves:"; grep -E ',(tool|run_start|run_end),' "$work/run.csv"; exit 1; }
