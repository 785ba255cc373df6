#!/usr/bin/env bash
# Screen points are kept as "x y" and split into two arguments on purpose.
# shellcheck disable=SC2086
# The Debian package as `make package` builds it: CPack's DEB generator with
# the library dependencies worked out by dpkg-shlibdeps. Its control data
# names what the game needs (and no Qt Multimedia), it holds the program in
# /usr/games, the data in /usr/share/games/tessolo, the menu entry (starting
# /usr/games/tessolo), the metainfo, the icons, the manual page and the
# changelog, Debian's lintian finds neither an error nor a warning in it, no
# maintainer script runs ldconfig (the sound plugin is no library of the
# system's), apt can install it here, and its program, unpacked with dpkg-deb
# -x into a root of its own, starts from there: the title screen with its
# pictures, the player's folder seeded from the package's defaults, and the
# title's Exit.
#   $1: the game folder, $2: the build folder.
set -euo pipefail

# shellcheck source=../e2e/e2e_lib.sh
source "$(dirname "$0")/../e2e/e2e_lib.sh"
take_folders "$@"
need_game
need_tools cpack dpkg-deb dpkg-shlibdeps lintian
new_work

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(tail -n 5 "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name 'tessolo_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no tessolo_*.deb built"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libpulse0 libqt6gui6 libc6 fonts-liberation2; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
# The sounds go through PulseAudio alone: a player installs no Qt Multimedia.
[[ "$depends" != *libqt6multimedia* ]] || fail "the package depends on Qt Multimedia: $depends"
[ "$(dpkg-deb -f "$deb" Package)" = tessolo ] || fail "the package is not named tessolo"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in games"

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
id=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p')
[ -n "$id" ] || fail "the package holds no menu entry"
for file in ./usr/games/tessolo ./usr/share/games/tessolo/lastgame.inf ./usr/share/games/tessolo/highscore.inf \
    ./usr/share/games/tessolo/Images/H_POINT.cur ./usr/share/games/tessolo/wav/click.wav \
    ./usr/lib/games/tessolo/tessolo-sound.so \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/48x48/apps/$id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/doc/tessolo/copyright \
    ./usr/share/doc/tessolo/changelog.gz ./usr/share/man/man6/tessolo.6.gz; do
    grep -qxF "$file" "$work/contents" || fail "the package lacks $file"
done
! grep -q '^\./usr/bin/\|^\./usr/share/tessolo/' "$work/contents" || fail "the package still holds /usr/bin or /usr/share/tessolo"

# Debian's own checker: no error and no warning.
# (As root it also says that root is not its favourite user, on stderr.)
lintian --no-cfg --fail-on error,warning --display-level '>=warning' "$deb" >"$work/lintian.log" 2>"$work/lintian.err" \
    || fail "lintian finds fault with the package: $(cat "$work/lintian.log" "$work/lintian.err")"
[ ! -s "$work/lintian.log" ] || fail "lintian says: $(cat "$work/lintian.log")"
! grep -v 'running with root privileges is not recommended' "$work/lintian.err" || fail "lintian could not check the package"
mkdir -p "$work/control"
dpkg-deb -e "$deb" "$work/control"
! grep -rs ldconfig "$work/control" || fail "a maintainer script runs ldconfig"
# No maintainer script at all, and no conffile: `apt remove` leaves nothing
# for a purge (no "rc" state).
[ "$(ls "$work/control" | paste -sd' ')" = "control md5sums" ] || fail "the package's control holds $(ls "$work/control")"
if command -v apt-get >/dev/null; then
    apt-get install -s "$deb" >"$work/apt.log" 2>&1 || fail "apt cannot install the package: $(tail -n 5 "$work/apt.log")"
    grep -q '^Inst tessolo' "$work/apt.log" || fail "apt would not install tessolo: $(tail -n 5 "$work/apt.log")"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/games/tessolo
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$id.desktop")
grep -qx 'Exec=/usr/games/tessolo' <<<"$entry" || fail "the packaged menu entry does not start /usr/games/tessolo"
[ "$("$program" --version)" = "tessolo $(dpkg-deb -f "$deb" Version)" ] || fail "the packaged program's --version does not match the package"

start_x
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_DIRS
export HOME=$work/home
mkdir -p "$HOME" "$work/cwd"
folder=$work/cwd
start_game
wait_for $title_ok $black "the title screen of the packaged game"
player=$HOME/.local/share/tessolo
for _ in $(seq 200); do [ -f "$player/highscore.inf" ] && break; sleep 0.05; done
cmp -s "$player/lastgame.inf" "$root/usr/share/games/tessolo/lastgame.inf" || fail "the player's lastgame.inf is not the package's default"
cmp -s "$player/highscore.inf" "$root/usr/share/games/tessolo/highscore.inf" || fail "the player's highscore.inf is not the package's default"
title_shows_picture "the packaged title screen shows no picture"
click $title_exit
wait_for_end
[ -z "$(ls -A "$work/cwd")" ] || fail "the packaged game left files in its working folder"

echo "PASS: $(basename "$deb") depends on $depends; unpacked, it started and played in $player"
