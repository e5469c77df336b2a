#!/bin/sh
# The player at the smith and the composition room, from an old save made by hand: a rank-1
# hero (the forest is its dungeon, whose wood monsters fire beats and whose wood strikes a fire
# armour takes at half) with a worn axe and a worn leather armour, a smith, a composition room
# and the materials of the fire knife and the bone mail. Before its one run it must have both
# pieces repaired, craft both fire pieces, and wear them in the run. The room stands at level 2
# (the knife's row in view) and at level 5 (the list must be dragged to reach it), or at the
# levels given.
# usage: workshop_run.sh PLAYER WORK_DIR [LEVEL...]
set -eu
player=$1
top=$2
shift 2
rm -rf "$top"
for level in ${*:-2 5}; do
work=$top/level$level
mkdir -p "$work/data"
data=$work/data
# The player's clock starts at 1800000000; the house falls due an hour later.
cat >"$data/prefs.json" <<'EOF'
{"floats":{},"ints":{
"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntMansionFloor":1,
"TovaniDatakeyIntMansionEntranceLevel":1,"TovaniDatakeyIntStartEquipment":1,
"TovaniDatakeyIntPlayerRank":1,"TovaniDatakeyIntPlayerHp":30,"TovaniDatakeyIntPlayerCoin":1500,
"TovaniDatakeyIntTutorialBase":5,"TovaniDatakeyIntViewTitle":1,
"EquipWeaponInventoryNum":0,"EquipArmorInventoryNum":0,
"FirstEnterDungeon":1,"isFirstBattleStart":1,"isFirstBattleFinish":1,"isAreaClearTutorialDone":1},
"strings":{}}
EOF
# A house in slot 1, the composition room in 2-3, the smith in 4.
sed "s/LEVEL/$level/" >"$data/RoomSaveData.json" <<'EOF'
{"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":1800003600},{"_floor":1,"_number":2,"_level":LEVEL,"_kind":4,"_updateTime":0},{"_floor":1,"_number":4,"_level":1,"_kind":6,"_updateTime":0}]}
EOF
# The brittle axe (weapon 3) at 3 of 10 and the leather armour (armour 2) at 10 of 90.
cat >"$data/EquipmentSaveData.json" <<'EOF'
{"_equipmentList":[{"_index":3,"_durable":3,"_kind":0},{"_index":2,"_durable":10,"_kind":1}]}
EOF
# Three heal bottles; materials by their place in the list: iron 4, demon's bone 11, demon's
# fur 12, nut oil 21 (two iron and three oil for the knife, three bones and two furs for the mail).
cat >"$data/ToolItemSaveData.json" <<'EOF'
{"_toolList":[{"_index":0,"_num":3,"_kind":0},{"_index":4,"_num":2,"_kind":1},{"_index":11,"_num":3,"_kind":1},{"_index":12,"_num":2,"_kind":1},{"_index":21,"_num":3,"_kind":1}]}
EOF
"$player" --data-dir "$data" --seed 5 --prefix 1 1 --csv "$work/run.csv" >"$work/out" 2>"$work/err" || {
    echo "the run did not end as planned:"; cat "$work/out"; tail -3 "$work/run.csv"; exit 1; }
cat "$work/out"
fail() { echo "$1"; grep -E ',(repair|repair_skipped|craft|refused|equip|stuck),' "$work/run.csv"; exit 1; }
csv=$work/run.csv
grep -q ',repair,.*W04_MoroiOno 3/10 for 91$' "$csv" || fail "the axe was not repaired for 91"
grep -q ',repair,.*A03_KawaNoYoroi 10/90 for 106$' "$csv" || fail "the armour was not repaired for 106"
grep -q ',craft,.*W13_MagmaKnife for dungeon 1' "$csv" || fail "the fire knife was not crafted"
grep -q ',craft,.*A05_BonesMail for dungeon 1' "$csv" || fail "the fire armour was not crafted"
[ "$(grep -c ',refused,' "$csv")" -eq 0 ] || fail "a window refused what the player planned"
# Both repairs come before the crafts, and both crafts before the run.
order=$(grep -E ',(repair|craft|run_start),' "$csv" | cut -d, -f8 | tr '\n' ' ')
[ "$order" = "repair repair craft craft run_start " ] || fail "out of order: $order"
# The saves: the old pieces whole again (the run wore the new ones), the crafted pieces worn.
eq=$(cat "$data/EquipmentSaveData.json")
echo "$eq" | grep -q '{"_index":3,"_durable":10,"_kind":0}' || fail "the axe is not whole: $eq"
echo "$eq" | grep -q '{"_index":2,"_durable":90,"_kind":1}' || fail "the armour is not whole: $eq"
echo "$eq" | grep -q '"_index":12,"_durable":[0-9]*,"_kind":0' || fail "no fire knife: $eq"
echo "$eq" | grep -q '"_index":4,"_durable":[0-9]*,"_kind":1' || fail "no bone mail: $eq"
# The dungeon's equipment window put them on (its rows show the game's Chinese names; fire is
# element 1).
grep -q ',equip,.*熔岩小刀 22 element 1$' "$csv" || fail "the knife was not put on"
grep -q ',equip,.*骸骨甲 11 element 1$' "$csv" || fail "the mail was not put on"
grep -q '"EquipWeaponInventoryNum": 1,\?$' "$data/prefs.json" || fail "the knife is not worn"
grep -q '"EquipArmorInventoryNum": 1,\?$' "$data/prefs.json" || fail "the mail is not worn"
# The game counted both crafts.
grep -q '"TovaniDatakeyIntAchieveCompositionNum": 2,\?$' "$data/prefs.json" || fail "not two crafts"
echo "level $level: repaired two pieces, crafted two and wore them"
done
