#!/bin/sh
# Where a day's run goes and when it turns home, from saves made by hand.
# - reach: a rank-10 hero with the first shop's spear, whose missions want iron and copper iron
#   (the smith). The cave opens at rank 8, but its first area is more than a spear is made for:
#   the run stays in the forest and turns home before its sixth area (recommended for rank 5).
# - found: a rank-1 hero with the first house built and two of the three pieces of wood his
#   other mission wants. The run turns home at the end of the area where the third lands in the
#   bag, not deeper.
# usage: day_run_bounds.sh PLAYER WORK_DIR
set -eu
player=$1
top=$2
rm -rf "$top"
for case in reach found; do
work=$top/$case
data=$work/data
mkdir -p "$data"
if [ "$case" = reach ]; then rank=10; hp=75; wood=0; else rank=1; hp=30; wood=2; fi
cat >"$data/prefs.json" <<EOF
{"floats":{},"ints":{
"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntMansionFloor":1,
"TovaniDatakeyIntMansionEntranceLevel":1,"TovaniDatakeyIntStartEquipment":1,
"TovaniDatakeyIntPlayerRank":$rank,"TovaniDatakeyIntPlayerHp":$hp,"TovaniDatakeyIntPlayerCoin":0,
"TovaniDatakeyIntTutorialBase":5,"TovaniDatakeyIntTutorialRank":1,"TovaniDatakeyIntViewTitle":1,
"EquipWeaponInventoryNum":0,"EquipArmorInventoryNum":0,
"Dungeon1_1":1,"Dungeon1_2":1,"Dungeon2_1":1,
"DungeonAreaNotice1_0":1,"DungeonAreaNotice1_1":1,"DungeonAreaNotice1_2":1,
"DungeonAreaNotice2_0":1,"DungeonAreaNotice2_1":1,"DungeonAreaNotice2_2":1,
"FirstEnterDungeon":1,"isFirstBattleStart":1,"isFirstBattleFinish":1,"isAreaClearTutorialDone":1},
"strings":{}}
EOF
# One house, due an hour after the player's clock starts (1800000000); for the rank-1 hero it is
# his first mission, done.
echo '{"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":1800003600}]}' \
    >"$data/RoomSaveData.json"
if [ "$case" = found ]; then
    echo '{"_missionList":[{"_rank":1,"_index":0,"_maxNum":1,"_num":1,"_clear":true,'\
'"_tempClear":false},{"_rank":1,"_index":1,"_maxNum":3,"_num":0,"_clear":false,'\
'"_tempClear":false}]}' >"$data/MissionSaveData.json"
fi
# The spear (weapon 2) whole, and leather armour (armour 2).
cat >"$data/EquipmentSaveData.json" <<'EOF'
{"_equipmentList":[{"_index":2,"_durable":78,"_kind":0},{"_index":2,"_durable":90,"_kind":1}]}
EOF
# Three heal bottles, and the wood (material 2).
cat >"$data/ToolItemSaveData.json" <<EOF
{"_toolList":[{"_index":0,"_num":3,"_kind":0},{"_index":2,"_num":$wood,"_kind":1}]}
EOF
"$player" --data-dir "$data" --seed 4 --prefix "$rank" 1 --csv "$work/run.csv" >"$work/out" 2>"$work/err" || {
    echo "$case: the run did not end as planned:"; cat "$work/out"; tail -3 "$work/run.csv"; exit 1; }
# The rows: ...,run_start|run_end,dungeon,start area,area reached,run rank,,detail
start=$(grep ',run_start,' "$work/run.csv" | head -1)
end=$(grep ',run_end,' "$work/run.csv" | head -1)
where=$(echo "$start" | cut -d, -f9)
reached=$(echo "$end" | cut -d, -f11)
result=$(echo "$end" | cut -d, -f14)
echo "$case: dungeon $where, home from area $reached ($result), for \"$(echo "$start" | cut -d, -f14)\""
if [ "$case" = reach ]; then
    [ "$where" = 1 ] && [ "$reached" -le 5 ] && [ "$result" = home ] ||
        { echo "reach: the spear went into the cave or past the forest's fifth area"; exit 1; }
else
    held=$(grep -o '{"_index":2,"_num":[0-9]*,"_kind":1}' "$data/ToolItemSaveData.json" |
        sed 's/.*"_num":\([0-9]*\).*/\1/')
    # The wood may land in the area's last wave: the turn home comes at the end of that area.
    [ "${held:-0}" -ge 3 ] && [ "$reached" -le 2 ] && [ "$result" = home ] ||
        { echo "found: home from area $reached with ${held:-0} wood"; exit 1; }
fi
done
