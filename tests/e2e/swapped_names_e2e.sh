#!/bin/bash
# Another user of the machine swaps the names of the files the game writes,
# over and over, with links to the player's own files elsewhere, pipes and
# files of its own, while the player saves into their shared game folder
# thousands of times: every file the game keeps (the options, the fastest
# times with the lock and the merge at Exit, the preferences, the unfinished
# puzzle, a seeded default). The player's own files are compared after every
# save and by sha256sum at the end: never once changed.
# The player is uid 4242, the other user 65534, each a process of its own
# started with setpriv; the saves go through the game's own storage.
set -u
build=${2:?build folder}
saves=${SWAP_SAVES:-1500}
storm=$build/tests/e2e/tessolo_save_storm
swapper=$build/tests/e2e/tessolo_swap_names
player=4242
other=65534

fail() { echo "FAIL: ${case_name:+$case_name: }$*" >&2; exit 1; }
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
    echo "SKIP: needs root and setpriv, to be two users"
    exit 0
fi
work=$(mktemp -d)
swap_pid=
cleanup() {
    [ -n "$swap_pid" ] && kill "$swap_pid" 2>/dev/null && wait "$swap_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# The programs where both users may run them.
install -m 755 "$storm" "$swapper" "$work/"

as() { local uid=$1; shift; setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"; }

names="lastgame.inf highscore.inf tessolo-preferences.ini tessolo-unfinished-4x4.ini tessolo.lock"
home=$work/home
mkdir -m 700 "$home"
for name in $names; do printf 'the player'"'"'s own %s\r\n' "$name" >"$home/$name"; done
chown -R $player:$player "$home"
( cd "$home" && sha256sum $names ) >"$work/own.sha256"

run_case() {
    case_name=$1 folder_mode=$2 files_owner=$3 expect_written=$4
    local folder=$work/shared
    rm -rf "$folder"
    mkdir "$folder"
    chown $other:$other "$folder"
    chmod "$folder_mode" "$folder"
    if [ -n "$files_owner" ]; then
        printf '1\r\n1\r\n1\r\n0\r\n' >"$folder/lastgame.inf"
        for i in $(seq 90); do printf '0\r\n'; done >"$folder/highscore.inf"
        printf '[board]\n' >"$folder/tessolo-preferences.ini"
        printf '[puzzle]\n' >"$folder/tessolo-unfinished-4x4.ini"
        chown "$files_owner:$files_owner" "$folder"/*.in?
        chmod 666 "$folder"/*.in?
    fi
    local baits=()
    for name in $names; do baits+=("$name=$home/$name"); done
    as $other "$work/tessolo_swap_names" "$folder" "${baits[@]}" >"$work/swaps" 2>&1 &
    swap_pid=$!
    local result status
    result=$(as $player "$work/tessolo_save_storm" "$folder" "$saves" $(for n in $names; do echo "$home/$n"; done) 2>&1)
    status=$?
    touch "$folder/STOP"
    wait "$swap_pid"
    swap_pid=
    echo "$case_name: $result; $(cat "$work/swaps")"
    [ "$status" = 0 ] || fail "the player's own files changed: $result"
    ( cd "$home" && sha256sum --quiet -c "$work/own.sha256" ) || fail "the player's own files differ from their sums"
    local swaps written
    swaps=$(sed -n 's/^swaps //p' "$work/swaps")
    [ "${swaps:-0}" -ge 1000 ] || fail "only ${swaps:-no} swaps were made: $(cat "$work/swaps")"
    written=$(sed -n 's/.* written \([0-9]*\) .*/\1/p' <<<"$result")
    if [ "$expect_written" = yes ]; then
        [ "${written:-0}" -gt 0 ] || fail "no save was written at all: $result"
    else
        [ "${written:-1}" = 0 ] || fail "a file of the other user's was written: $result"
    fi
}

# A folder both may write: each save is a new file renamed over the name.
run_case "a folder both may write" 777 "" yes
# The other user's folder holding the player's own saved files: written in place.
run_case "the player's files in the other user's folder" 755 $player yes
# The other user's folder and files, open to all: that user's to write, not the player's.
run_case "the other user's files, mode 0666" 755 $other no
echo "PASS"
