#!/usr/bin/env bash
# Files that are not what they seem, under a real X server. Symbolic links in
# the place of the saved files: never read, never written through, never
# replaced, whether there at the start, dangling, or put there while the game
# runs. Pipes in the place of a picture, the hand pointer, a sound and
# "tessolo.ini": the game never waits on them and treats them as missing. A
# pointer file larger than 256 x 256: the arrow stays. After each run the
# files on disk are checked byte for byte.
# The spy preloaded into the game notes bells and picture pointers.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"
xspy=$(built libtessolo_badinput_xspy.so)

outside=$work/outside
mkdir "$outside"
full_scores | write_scores "$work/full.inf"
empty_scores | write_scores "$work/empty.inf"

# The saved files, as they are now, against what they must be.
check_link() {
    [ -L "$folder/$1" ] || fail "$1 is no longer a link"
    [ "$(readlink "$folder/$1")" = "$2" ] || fail "$1 now points to $(readlink "$folder/$1")"
}
check_same() {
    cmp -s "$1" "$2" || fail "$1 is not as it was"
}
check_nothing_kept() {
    [ -z "$(find "$folder" -maxdepth 1 -name '*.damaged' -print -quit)" ] || fail "a copy was kept"
}
# From the start screen showing Timers On as $1: Play Sound ticked, the 4x4
# board opened and left.
tick_and_save() {
    check_start_screen 0 "$1" 0
    toggle_box sound
    open_board 0 0
    exit_board
}

# ------------------------------------------------------------ a link to a good file
# "highscore.inf" links to good tables outside the game folder (with bare LF
# line ends, which read as well): they are not read, and the save leaves the
# link and its target alone after writing the options.
case_name="highscore.inf a link"
shipped_folder linked
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
rm "$folder/highscore.inf"
tr -d '\r' <"$work/full.inf" >"$outside/victim.inf"
cp "$outside/victim.inf" "$work/victim.inf"
ln -s "$outside/victim.inf" "$folder/highscore.inf"
start_game
open_start_screen
tick_and_save 1
check_options 1,1,1,0
check_link highscore.inf "$outside/victim.inf"
check_same "$outside/victim.inf" "$work/victim.inf"
check_nothing_kept
leave_game

# ------------------------------------------------------------ a dangling link
# "lastgame.inf" links to nowhere: the save creates nothing there and, the
# options failing, leaves the tables as they were.
case_name="lastgame.inf a dangling link"
shipped_folder dangling
rm "$folder/lastgame.inf"
ln -s "$outside/created.inf" "$folder/lastgame.inf"
cp "$work/full.inf" "$folder/highscore.inf"
start_game
open_start_screen
tick_and_save 0
[ ! -e "$outside/created.inf" ] && [ ! -L "$outside/created.inf" ] || fail "the save created the link's target"
check_link lastgame.inf "$outside/created.inf"
check_same "$folder/highscore.inf" "$work/full.inf"
[ "$(ls -A "$outside")" = victim.inf ] || fail "the save left files outside: $(ls -A "$outside")"
leave_game

# ------------------------------------------------------------ a link put in while the game runs
# Read whole at the start; then "highscore.inf" becomes a link to a shell's
# start-up file. The save writes the options and nothing through the link.
case_name="a link put in while the game runs"
shipped_folder swapped
printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
cp "$work/full.inf" "$folder/highscore.inf"
printf 'export PATH=/usr/bin:/bin\n' >"$outside/profile"
cp "$outside/profile" "$work/profile"
start_game
open_start_screen
rm "$folder/highscore.inf"
ln -s "$outside/profile" "$folder/highscore.inf"
tick_and_save 1
check_options 1,1,1,0
check_link highscore.inf "$outside/profile"
check_same "$outside/profile" "$work/profile"
check_nothing_kept
leave_game

# ------------------------------------------------------------ pipes
# The start screen's title picture, the hand pointer, the click sound and
# "tessolo.ini" are pipes: the start screen comes with an empty title, the
# pointer stays the arrow, the click is the bell, and the board's Exit saves.
case_name="pipes"
shipped_folder pipes
printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
cp "$work/empty.inf" "$folder/highscore.inf"
for file in Images/tessolo3.jpg Images/H_POINT.cur wav/click.wav; do
    rm "$folder/$file"
    mkfifo "$folder/$file"
done
mkfifo "$folder/tessolo.ini"
start_game
open_start_screen
awk -v s="$(spread_of "$(area Image1_0 start)")" 'BEGIN { exit !(s < 0.01) }' || fail "the start screen's title is not empty"
rang() { grep -q '^bell$' "$work/xspy.log"; }
until_true "the bell" rang || fail "the click read from a pipe did not ring the bell"
open_board 0 0
# Over a command and over a piece, where the hand pointer would be read; the
# board's Exit comes after these moves, so the game has handled them once
# the start screen is back.
# shellcheck disable=SC2046  # each point is two numbers
hover $(point Label3_0 4x4 34 18) $(point Label3_0 4x4 41 19) $(point Image2_0 4x4 48 44) $(point Image2_0 4x4 53 49)
exit_board
check_options 1,1,1,0
check_same "$folder/highscore.inf" "$work/empty.inf"
grep -q picture-pointer "$work/xspy.log" && fail "a picture pointer was made from a pipe"
for file in Images/tessolo3.jpg Images/H_POINT.cur wav/click.wav tessolo.ini; do
    [ -p "$folder/$file" ] || fail "$file is no longer a pipe"
done
leave_game

# ------------------------------------------------------------ a pointer too large
# A 300 x 300 pointer: over the limit of 256, so the arrow stays.
case_name="a pointer of 300 x 300"
shipped_folder big_pointer
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
side=300
pixels=$((side * side * 4))
mask=$((side * ((side + 31) / 32) * 4))
{
    le16 0; le16 2; le16 1                                   # a cursor file of one image
    printf '\x2c\x2c\x00\x00'; le16 4; le16 4               # 300 & 255 listed; hotspot 4, 4
    le32 $((40 + pixels + mask)); le32 22
    le32 40; le32 $side; le32 $((2 * side)); le16 1; le16 32 # the bitmap header: 32 bits a pixel
    le32 0; le32 $((pixels + mask)); le32 0; le32 0; le32 0; le32 0
    head -c $((pixels + mask)) /dev/zero
} >"$folder/Images/H_POINT.cur"
start_game
open_start_screen
open_board 0 0
# shellcheck disable=SC2046  # each point is two numbers
hover $(point Label3_0 4x4 34 18) $(point Label3_0 4x4 41 19) $(point Image2_0 4x4 48 44) $(point Image2_0 4x4 53 49)
exit_board
grep -q picture-pointer "$work/xspy.log" && fail "a picture pointer was made from a pointer of 300 x 300"
leave_game

echo "PASS: links to a file, to nowhere and put in while the game runs; pipes; a pointer too large"
