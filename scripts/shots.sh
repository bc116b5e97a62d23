#!/bin/sh
# Screenshots of the scenes a drawing change must leave alone, through the headless harness:
# the title menu, the level select, the tile game and levels 14, 21, 28, 44, 47, 50, 60, 75,
# 89, 91, 99, 102 and 113, in English, each from a data folder of its own (the level in
# progress in the value files), seed 1 and fixed waits. Compare two sets with scripts/drawcheck.sh compare.
#   scripts/shots.sh OUT_DIR [GAME_BINARY]
set -e
out=${1:?usage: scripts/shots.sh OUT_DIR [GAME_BINARY]}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${2:-$root/build/game/tavrello}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME LEVEL SCRIPT: LEVEL 0 starts on the title menu.
shot() {
    data=$work/$1
    mkdir -p "$data"
    for kv in languagechosen=2 playinglevel=$2 completedlevel=114 coinsstored=3 musiconoff=1 soundsonoff=0 \
              gdprchecks=1 availad=0 gamegot=0; do
        printf %s "${kv#*=}" > "$data/${kv%%=*}.txt"
    done
    # Taken twice: the second is a frame as drawn from then on (a picture's copy as it lands
    # is made when its landing comes a second frame).
    printf '%s\nscreenshot %s\nscreenshot %s\nquit\n' "$3" "$out/$1.png" "$out/$1.png" |
        "$game" --headless --script - --data-dir "$data" --seed 1 > /dev/null
}

shot menu 0 'wait 3000'
shot levels 0 'wait 3000
tap 165 382
wait 2000'
shot tilegame 0 'wait 3000
tap 475 382
wait 2000
tap 320 576
wait 2000'
for n in 14 21 28 44 47 50 60 75 89 91 99 102 113; do shot level$n $n 'wait 3000'; done
# Level 44 a step later, turned another way; level 75 with its blocks fallen further.
shot level44-later 44 'wait 4500'
shot level75-later 75 'wait 6000'
ls "$out"
