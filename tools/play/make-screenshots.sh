#!/bin/sh
# Regenerates the screenshots in docs/ with the playground.
# Usage: tools/play/make-screenshots.sh [BUILD_DIR]   (default: build/sim, the sim preset's folder)
set -eu
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$repo/build/sim"}
play="$build/tools/play/vestora-play"
if [ ! -x "$play" ]; then
    echo "no $play: build it first (cmake --build $build --target vestora-play)" >&2
    exit 1
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() { # file, key script, [more options]
    file=$1
    keys=$2
    shift 2
    rm -f "$data/Vestora.ini"
    "$play" --dir "$data" --keys "$keys" --screenshot "$repo/docs/$file" "$@"
    echo "docs/$file"
}

shot menu-main-bar.png "F8"
shot menu-skin-list.png "F8 Right Enter Right Down*4"
shot menu-face-editor.png "F8 Right Enter Down*3 Enter Down Enter Right Up*3"
# An ultrawide screen: the menu keeps its 16:9 shape in the middle.
shot menu-wide-21x9.png "F8 Right Enter Down*3 Enter Down Enter Right Up*3" --aspect 21:9
# An edited ped: spiky red hair with highlights, a red beard, a hat, another top, a tattoo, a gold rifle.
shot ped-edited.png "F8 Right Enter Down*4 Enter Down*2 Enter Right Up*3 Right Up*22 Right Up*14 Left*3 Down*3 Right Up*5 Right Up*22 Left*2 Back Down Enter Right Up*3 Left Down*4 Right Up*2 Left Back Down Enter Right Up*2 Left Back Down Enter Right Up*30 Left Down*2 Right Up*2"
