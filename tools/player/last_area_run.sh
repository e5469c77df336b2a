#!/bin/sh
# The player at rank 29, from a save made by hand: the rank's one mission is the eleventh
# storey, which asks for a diamond and the maison emblem. The bag holds two diamonds; in the
# content the runs play, the emblem comes only from the volcano's last two areas (its boxes and
# its dragon) or its goal, which a day's run never reaches. With three heal bottles the first
# run must go for the volcano's goal from its last start point; with one bottle it must not (a
# run that far wants bottles to spare).
# The hero holds a gold sword, of the shop level the volcano asks for (a weaker weapon keeps
# his runs out of it). With a leather armour beside it (7500 and 240 coins) it first waits for
# the rent to bring in their price: the half a knock-out leaves must still pay the smith.
# usage: last_area_run.sh PLAYER WORK_DIR
set -eu
player=$1
top=$2
rm -rf "$top"
# The shipped volcano keeps one emblem in its seventh area's boxes too, which a day's run
# reaches. The rule under test is the one for a find only the last areas give, so the runs play
# a copy of the content without that box.
mkdir -p "$top"
cp -R "${BK_CONTENT_DIR:?the content folder}" "$top/content"
perl -0pi -e 's/,\s*\{\s*"_item": "M57_MaisonEmblem",\s*"_weight": 3\s*\}//' "$top/content/dungeons/dungeon4.json"
[ "$(grep -c '"M57_MaisonEmblem"' "$top/content/dungeons/dungeon4.json")" -eq 2 ] ||
    { echo "the copy's volcano should hold the emblem in its last two areas only"; exit 1; }
BK_CONTENT_DIR=$top/content
export BK_CONTENT_DIR
for case in 3 1 3-purse; do
bottles=${case%-purse}
work=$top/case$case
data=$work/data
mkdir -p "$data"
# The first three goals reached, every warp gate open and every start point announced.
cat >"$data/prefs.json" <<'EOF'
{"floats":{},"ints":{
"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntMansionFloor":1,
"TovaniDatakeyIntMansionEntranceLevel":1,"TovaniDatakeyIntStartEquipment":1,
"TovaniDatakeyIntPlayerRank":29,"TovaniDatakeyIntPlayerHp":170,"TovaniDatakeyIntPlayerCoin":0,
"TovaniDatakeyIntTutorialBase":5,"TovaniDatakeyIntViewTitle":1,
"EquipWeaponInventoryNum":0,"EquipArmorInventoryNum":0,
"Dungeon4_1":1,"Dungeon4_2":1,"Dungeon3_1":1,"Dungeon3_2":1,"Dungeon2_1":1,"Dungeon2_2":1,
"Dungeon1_1":1,"Dungeon1_2":1,
"Dungeon1ReachedGoal":1,"Dungeon2ReachedGoal":1,"Dungeon3ReachedGoal":1,
"DungeonAreaNotice1_0":1,"DungeonAreaNotice1_1":1,"DungeonAreaNotice1_2":1,
"DungeonAreaNotice2_0":1,"DungeonAreaNotice2_1":1,"DungeonAreaNotice2_2":1,
"DungeonAreaNotice3_0":1,"DungeonAreaNotice3_1":1,"DungeonAreaNotice3_2":1,
"DungeonAreaNotice4_0":1,"DungeonAreaNotice4_1":1,"DungeonAreaNotice4_2":1,
"FirstEnterDungeon":1,"isFirstBattleStart":1,"isFirstBattleFinish":1,"isAreaClearTutorialDone":1},
"strings":{}}
EOF
# One house, due an hour after the player's clock starts (1800000000).
cat >"$data/RoomSaveData.json" <<'EOF'
{"_roomList":[{"_floor":1,"_number":1,"_level":1,"_kind":0,"_updateTime":1800003600}]}
EOF
# Every present taken but the volcano goal's (the 13th): they would bring bottles and coins.
list=""
for i in $(seq 0 18); do
    [ "$i" -eq 12 ] && continue
    list="$list${list:+,}{\"_index\":$i,\"_clear\":true,\"_getPresent\":true}"
done
echo "{\"_achieveList\":[$list]}" >"$data/AchievementSaveData.json"
if [ "$case" != "$bottles" ]; then
    cat >"$data/EquipmentSaveData.json" <<'EOF'
{"_equipmentList":[{"_index":21,"_durable":78,"_kind":0},{"_index":2,"_durable":90,"_kind":1}]}
EOF
else
    cat >"$data/EquipmentSaveData.json" <<'EOF'
{"_equipmentList":[{"_index":21,"_durable":78,"_kind":0}]}
EOF
fi
# Heal bottles (tool 0) and two diamonds (material 53).
cat >"$data/ToolItemSaveData.json" <<EOF
{"_toolList":[{"_index":0,"_num":$bottles,"_kind":0},{"_index":53,"_num":2,"_kind":1}]}
EOF
"$player" --data-dir "$data" --seed 5 --prefix 29 1 --csv "$work/run.csv" >"$work/out" 2>"$work/err" || {
    echo "the run did not end as planned:"; cat "$work/out"; tail -3 "$work/run.csv"; exit 1; }
start=$(grep ',run_start,' "$work/run.csv" | head -1)
[ -n "$start" ] || { echo "$bottles bottles: no run started"; tail -5 "$work/run.csv"; exit 1; }
# The row: ...,run_start,dungeon,start area,area,run rank,,detail
where=$(echo "$start" | cut -d, -f9,10)
detail=$(echo "$start" | cut -d, -f14)
coins=$(echo "$start" | cut -d, -f5)
echo "$case: dungeon,start $where with $coins coins, for \"$detail\""
if [ "$case" = 3-purse ]; then
    [ "$coins" -ge 7740 ] && [ "$detail" = "goal M57_MaisonEmblem" ] &&
        grep -q ',wait,.*,rent [0-9]*s$' "$work/run.csv" ||
        { echo "with pieces of 7740 coins: not a goal run after a wait for rent"; exit 1; }
elif [ "$bottles" -ge 3 ]; then
    [ "$where" = "4,7" ] && [ "$detail" = "goal M57_MaisonEmblem" ] ||
        { echo "three bottles: not a goal run for the emblem"; exit 1; }
else
    case "$detail" in
    goal*) echo "one bottle: a goal run all the same"; exit 1 ;;
    esac
fi
done
