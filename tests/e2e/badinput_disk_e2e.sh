#!/usr/bin/env bash
# Saving where the disk says no, under a real X server: the real program in a
# game folder on a full disk, on a disk with room for the options only, and
# in a folder of root's that takes no new file while the saved files in it
# belong to the player (the game run as user nobody). After each board's
# "Exit" the files on disk are checked byte for byte: a save that cannot
# finish leaves the old file whole, and one that can be written in place is.
# The full disk is a small file system of the test's own where the machine
# lets it mount one (in a mount namespace that ends with the test), else a
# shim preloaded into the game fails its writes with ENOSPC
# (TESSOLO_FULL_DISK=shim asks for the shim anyway).
#   $1: the game folder, $2: the build folder.
set -euo pipefail

if [ "${TESSOLO_FULL_DISK:-}" != shim ] && [ -z "${TESSOLO_OWN_MOUNTS:-}" ] && unshare -m --propagation private true 2>/dev/null; then
    exec unshare -m --propagation private env TESSOLO_OWN_MOUNTS=1 bash "$0" "$@"
fi

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
begin_screen_test "$@"

mounts=()
unmount_all() {
    local disk
    stop "$game_pid"
    game_pid=
    for disk in "${mounts[@]}"; do umount -l "$disk" 2>/dev/null || true; done
    cleanup
}
trap unmount_all EXIT

mode=shim
probe=$work/probe
mkdir "$probe"
if [ "${TESSOLO_FULL_DISK:-}" != shim ] && [ -n "${TESSOLO_OWN_MOUNTS:-}" ] && mount -t tmpfs -o size=64k tessolo-e2e "$probe" 2>/dev/null; then
    umount "$probe"
    mode=tmpfs
else
    shim=$(realpath "$(built libtessolo_full_disk.so)")
fi
echo "full disk: $mode"

# Full tables of long names: "highscore.inf" takes three pages of 4 KiB.
long_scores() {
    local i k name
    name=$(printf 'x%.0s' $(seq 180))
    for i in 0 1 2 3 4; do
        for k in 0 1 2 3 4 5 6 7 8; do echo $((100 * (k + 1) + i + 1)); done
        for k in 0 1 2 3 4 5 6 7 8; do echo "Player $k-$i $name"; done
    done
}
long_scores | write_scores "$work/long.inf"

# What lies in the game folder itself, to show that a save left nothing behind.
entries() { (cd "$folder" && ls -A | sort); }

# A game folder holding options "0 1 1 0" and the long tables, on a disk
# with room for PAGES more pages of 4 KiB; sets $folder and $refused (the
# files the shim fails, where it stands for the disk): disk_folder NAME PAGES
disk_folder() {
    local disk
    if [ "$mode" = tmpfs ]; then
        disk=$work/disk_$1
        mkdir "$disk"
        # Room for the game folder as built (its program grows with the game), and some.
        mount -t tmpfs -o size=$(($(du -sk "$game" | cut -f1) + 8192))k tessolo-e2e "$disk"
        mounts+=("$disk")
        folder=$disk/game
        cp -r "$game" "$folder"
    else
        copy_game "$1"
    fi
    printf '0\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
    cp "$work/long.inf" "$folder/highscore.inf"
    cp "$folder/lastgame.inf" "$work/$1.lastgame"
    entries >"$work/$1.entries"
    if [ "$mode" = tmpfs ]; then
        dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null || true
        [ "$(df --output=avail "$disk" | tail -n 1)" -eq 0 ] || fail "the disk did not fill up"
        [ "$2" -eq 0 ] || truncate -s "-$((4096 * $2))" "$disk/filler"
    fi
    refused=
    [ "$2" -eq 0 ] || refused=highscore.inf
}
# Starts the game on that disk.
start_on_disk() {
    if [ "$mode" = tmpfs ]; then
        start_game
    else
        start_game env LD_PRELOAD="$shim" TESSOLO_FULL_DISK_DIR="$(realpath "$folder")" \
            TESSOLO_FULL_DISK_FILES="$refused"
    fi
}
# Where the start screen tells a failed save: the band between the level
# buttons and the web link, across the window; and the elements around it,
# which the line must leave whole.
read -r -a start_window <<<"$(rect_of start)"
read -r -a level_place <<<"$(rect_of start Label1_0)"
read -r -a link_place <<<"$(rect_of start Label2_12)"
told_band="${start_window[2]}x$((link_place[1] - level_place[1] - level_place[3]))+${start_window[0]}+$((level_place[1] + level_place[3]))"
around_band="$(area Label2_12 start) $(area Label3_0 start) $(area Label5 start) $(area Label1_0 start) $(area Label1_1 start) $(area Label1_2 start)"

# Ticks Play Sound, opens the 4x4 board and leaves it with "Exit"; what the
# start screen showed before the board opened is kept for check_told.
change_and_save() {
    open_start_screen
    check_start_screen 0 1 0
    toggle_box sound
    shot
    band_before=$(shot_digest "$told_band")
    around_before=$(shot_digest "$around_band")
    open_board 0 0
    exit_board
}
# A line in the band while the web link, "Exit", the publishers' line and the
# level buttons are whole, all in one picture; then the band empty again.
told_shown() { shot && [ "$(shot_digest "$told_band")" != "$band_before" ]; }
check_told() {
    until_true "the failed save told" told_shown || fail "nothing was told in the band between the level buttons and the link"
    [ "$(shot_digest "$around_band")" = "$around_before" ] ||
        fail "while the failed save is told, the web link, Exit, the publishers' line or a level button is not whole"
    until_true "the told line gone" band_is_back || fail "the told line did not go"
}
band_is_back() { [ "$(area_digest "$told_band")" = "$band_before" ]; }
# Nothing told: the band and its neighbours as before the board.
check_not_told() {
    shot
    [ "$(shot_digest "$told_band")" = "$band_before" ] || fail "something was told after a save that went through"
    [ "$(shot_digest "$around_band")" = "$around_before" ] || fail "the start screen changed around the band"
}
check_same() {
    cmp -s "$folder/$1" "$2" || fail "$1 is not as it was: $(wc -c <"$folder/$1") bytes"
}

# ------------------------------------------------------------ a full disk
# Neither file can be written: both stay whole, nothing is left behind, and
# the start screen tells it on a line that hides nothing; with room again the
# next start reads every time and saves it, and tells nothing.
case_name="full disk"
disk_folder full 0
start_on_disk
change_and_save
check_told
check_same lastgame.inf "$work/full.lastgame"
check_same highscore.inf "$work/long.inf"
[ "$(entries)" = "$(cat "$work/full.entries")" ] || fail "the save left files behind: $(entries | tr '\n' ' ')"
leave_game

case_name="full disk, room again"
if [ "$mode" = tmpfs ]; then rm "$work/disk_full/filler"; fi
start_game
change_and_save
check_not_told
check_options 1,1,1,0
check_same highscore.inf "$work/long.inf"
leave_game

# ------------------------------------------------------------ room for the options only
# The options are saved; the tables do not fit and stay as they were, and
# the start screen tells that only they were lost.
case_name="room for the options only"
disk_folder options 2
start_on_disk
change_and_save
check_told
check_options 1,1,1,0
check_same highscore.inf "$work/long.inf"
[ "$(entries)" = "$(cat "$work/options.entries")" ] || fail "the save left files behind: $(entries | tr '\n' ' ')"
leave_game

# ------------------------------------------------------------ a folder that takes no new file
# Root's folder, the player's files: both are written in place, in the
# game's own form (CR LF where the old files had LF).
case_name="folder that takes no new file"
copy_game locked
chmod 755 "$folder"
printf '0\n1\n1\n0\n' >"$folder/lastgame.inf"
tr -d '\r' <"$work/long.inf" >"$folder/highscore.inf"
chown 65534:65534 "$folder/lastgame.inf" "$folder/highscore.inf"
chmod 644 "$folder/lastgame.inf" "$folder/highscore.inf"
entries >"$work/locked.entries"
mkdir -p "$work/home"
chown 65534:65534 "$work/home"
start_game setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
change_and_save
check_not_told
check_options 1,1,1,0
check_same highscore.inf "$work/long.inf"
[ "$(entries)" = "$(cat "$work/locked.entries")" ] || fail "files appeared in the folder: $(entries | tr '\n' ' ')"
[ "$(stat -c %U "$folder/highscore.inf")" = nobody ] || fail "highscore.inf changed hands"
leave_game

echo "PASS ($mode): a full disk, room for the options only, a folder that takes no new file"
