#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# Pictures far larger than their place, in the real program under Xvfb. The
# first visit keeps each at the size it is drawn at in the cache folder
# (XDG_CACHE_HOME/tessolo), for this player alone; the next visit reads them
# there, rewrites none, and shows the title pixel for pixel as the first did
# and as a game with no cache at all does. Nothing of the cache lands in the
# game folder, and a game folder the game cannot write keeps no picture.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
take_folders "$@"
need_game
new_work
screen_layout

copy_game game
printf '0\r\n1\r\n0\r\n0\r\n' >"$folder/lastgame.inf"   # quiet, 4x4
# Every picture 1200 pixels on its longer side, far more than any place.
find "$folder/Images" -type f -iname '*.jpg' -print0 |
    xargs -0 -P 4 -I{} convert {} -resize 1200x1200 -quality 90 {}
export XDG_CACHE_HOME=$work/cache
entries=$XDG_CACHE_HOME/tessolo/pictures
title_pictures="$(area Image1_0 title) $(area Image1_1 title) $(area Image2 title)"
# What lies in the game folder, but the saved files the game writes.
folder_files() { (cd "$folder" && find . -path ./lastgame.inf -prune -o -path ./highscore.inf -prune -o -print | sort); }
# The cache's entries with their sums and times, one a line.
entry_list() { (cd "$entries" && find . -type f -printf '%p %T@ ' -exec md5sum {} \; | sort); }

# Plays title, start screen and a 4x4 board, and ends the game; notes the
# title's pictures as $title_digest.
visit() {
    start_x
    start_game
    on_title "$1: the title screen"
    title_shows_picture "$1: the title's pictures"
    title_digest=$(area_digest "$title_pictures")
    click $ok_button
    on_start "$1: the start screen"
    click $(level_button 0)
    on_board 0 "$1: the 4x4 board"
    click $board_exit
    on_start "$1: back on the start screen"
    click $start_exit
    on_title "$1: the title again"
    click $title_exit
    wait_for_end
    stop_x
}

before=$(folder_files)
visit "first visit"
first=$title_digest
[ -d "$entries" ] || fail "the first visit kept no picture in $entries"
[ "$(stat -c %a "$entries")" = 700 ] || fail "the cache is open to others: $(stat -c %a "$entries")"
kept=$(entry_list)
count=$(wc -l <<<"$kept")
# The title's three pictures and the 4x4 board's pieces at the least.
[ "$count" -ge 7 ] || fail "the first visit kept only $count pictures"
[ "$(folder_files)" = "$before" ] || fail "the game folder changed: $(diff <(echo "$before") <(folder_files) || true)"

visit "next visit"
[ "$title_digest" = "$first" ] || fail "the title from the cache differs from the title decoded"
# Each entry the first visit kept is still as it was (the board may show
# another picture set, whose pictures come in beside them).
rewritten=$(comm -23 <(echo "$kept") <(entry_list))
[ -z "$rewritten" ] || fail "the next visit rewrote what it kept: $rewritten"

# A cache that cannot be made (a file in its place): the same title, and
# nothing kept.
rm -rf "$XDG_CACHE_HOME"
: >"$XDG_CACHE_HOME"
visit "no cache"
[ "$title_digest" = "$first" ] || fail "the title with no cache differs from the title decoded"
[ -f "$XDG_CACHE_HOME" ] && [ ! -s "$XDG_CACHE_HOME" ] || fail "the game wrote where its cache could not be"
[ "$(folder_files)" = "$before" ] || fail "the game folder changed with no cache"
# A game folder the game cannot write keeps nothing, and no picture either.
rm -f "$XDG_CACHE_HOME"
chmod a-w "$folder"
visit "a read-only game folder"
chmod u+w "$folder"
[ "$title_digest" = "$first" ] || fail "the title in a read-only folder differs from the title decoded"
[ ! -e "$XDG_CACHE_HOME" ] || fail "a game that keeps nothing kept pictures: $(find "$XDG_CACHE_HOME" | head -n 3)"
echo "picture cache: $count pictures kept and read back, the title the same each visit"
