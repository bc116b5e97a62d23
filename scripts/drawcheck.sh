#!/bin/sh
# Builds scripts/drawcheck.cpp against the Release tree (make build first) and runs it:
#   scripts/drawcheck.sh time [FRAMES]
#   scripts/drawcheck.sh compare BEFORE_DIR AFTER_DIR
# The screenshots to compare come from scripts/shots.sh.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
[ -f "$build/game/libtavgame.a" ] || { echo "no Release tree: make build first" >&2; exit 1; }
bin=$build/drawcheck
if [ ! -x "$bin" ] || [ -n "$(find "$build/game/libtavgame.a" "$build/engine/libtavengine.a" "$root/scripts/drawcheck.cpp" -newer "$bin")" ]; then
    # The game's own link line, with this program in place of the game's main.
    libs=$(sed 's/.*-o tavrello //' "$build/game/CMakeFiles/tavrello.dir/link.txt")
    (cd "$build/game" && c++ -O3 -DNDEBUG -std=c++20 -DTAVRELLO_ASSET_DIR="\"$build/assets\"" \
        -I"$root" -I"$root/game" $(pkg-config --cflags sdl2 SDL2_image) \
        "$root/scripts/drawcheck.cpp" -o "$bin" $libs)
fi
exec "$bin" "$@"
