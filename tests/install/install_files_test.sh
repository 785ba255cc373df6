#!/usr/bin/env bash
# What `cmake --install` lays out, in a prefix of its own, as Debian lays out
# games: the program in games/, the generated data with the shipped defaults
# (not the build's own saved files) in share/games/tessolo/, the sound plugin
# in lib/games/tessolo/, a menu entry that names the program by its full path
# and metainfo that the desktop's own validators accept, the metainfo's
# screenshots among the README's, the icons at every size, the manual page
# and the changelog. A prefix with a space in it gets a quoted Exec.
#   $1: the build folder, $2: the source folder.
set -euo pipefail
build=${1:?build folder}
source_dir=${2:?source folder}
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli identify man; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
work=$(mktemp -d "${TMPDIR:-/tmp}/tessolo-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed: $(tail -n 5 "$work/install.log")"
[ -x "$prefix/games/tessolo" ] || fail "no program in games"
[ ! -e "$prefix/bin" ] || fail "something in bin: $(ls "$prefix/bin")"
[ -f "$prefix/lib/games/tessolo/tessolo-sound.so" ] || fail "no sound plugin in lib/games/tessolo"
data=$prefix/share/games/tessolo
[ -d "$data/Images" ] && [ -d "$data/wav" ] || fail "no Images/ and wav/ in share/games/tessolo"
# Nothing where a player's folder would be: with PREFIX=~/.local that is
# share/tessolo.
[ ! -e "$prefix/share/tessolo" ] || fail "the install wrote share/tessolo, a player's folder"
[ ! -e "$data/.assets-stamp" ] || fail "the build's stamp was installed"
cmp -s <(cd "$build/game" && find Images wav -type f | sort | xargs sha256sum) \
       <(cd "$data" && find Images wav -type f | sort | xargs sha256sum) || fail "share/games/tessolo differs from the game folder's data"

# The defaults are the generator's, whatever the build's own game folder holds.
"$(find "$build" -type f -name tessolo_assets -perm -u+x | head -n 1)" --saved-files "$work/defaults" \
    || fail "the generator could not write the defaults"
for file in lastgame.inf highscore.inf; do
    cmp -s "$work/defaults/$file" "$data/$file" || fail "the installed $file is not the shipped default"
done

desktop=$(find "$prefix/share/applications" -name '*.desktop')
[ "$(echo "$desktop" | wc -l)" -eq 1 ] || fail "not exactly one menu entry: $desktop"
id=$(basename "$desktop" .desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the menu entry is not in Game;LogicGame;"
grep -qxF "Exec=$prefix/games/tessolo" "$desktop" || fail "the menu entry does not start $prefix/games/tessolo: $(grep ^Exec= "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry's icon is not $id"
grep -q '^Comment=.' "$desktop" && grep -q '^Comment\[[a-z_A-Z]*\]=.' "$desktop" || fail "the menu entry has no translated Comment"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 || fail "appstreamcli rejects the metainfo: $(cat "$work/validate.log")"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
for tag in '<project_license>' '<release ' '<content_rating' '<description>'; do
    grep -q "$tag" "$metainfo" || fail "the metainfo lacks $tag"
done
shots=$(sed -n 's|.*<image>.*/\(docs/[^<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo shows no screenshot"
for shot in $shots; do
    [ -f "$source_dir/$shot" ] || fail "the metainfo shows $shot, which the README does not have"
    grep -qF "($shot)" "$source_dir/README.md" || fail "$shot is not one of the README's screenshots"
done

for side in 16 22 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${side}x${side}/apps/$id.png
    [ -f "$icon" ] || fail "no $side px icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "the $side px icon is $(identify -format '%wx%h' "$icon")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
head -c 200 "$svg" | grep -q '<svg' || fail "no scalable icon"

# The manual page, compressed, reads without a warning; the changelog is the
# package's version.
page=$prefix/share/man/man6/tessolo.6.gz
[ -f "$page" ] || fail "no manual page tessolo(6)"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
version=$(sed -n 's/^project(Tessolo VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
page_text=$(man -l "$page" 2>/dev/null)
grep -q -- "--game-folder" <<<"$page_text" || fail "the manual page does not name --game-folder"
grep -q "Tessolo $version" <<<"$page_text" || fail "the manual page is not of version $version"
[ "$(zcat "$prefix/share/doc/tessolo/changelog.gz" | head -n 1)" = "tessolo ($version) unstable; urgency=medium" ] \
    || fail "the changelog does not start with version $version: $(zcat "$prefix/share/doc/tessolo/changelog.gz" | head -n 1)"
[ -f "$prefix/share/doc/tessolo/copyright" ] || fail "no copyright file"

# A prefix with characters the menu's rules reserve: Exec quotes the path,
# and the validator takes it.
odd="$work/with space's \$dollar"
cmake --install "$build" --prefix "$odd" >"$work/install2.log" 2>&1 || fail "cmake --install into '$odd' failed"
desktop2=$odd/share/applications/$id.desktop
desktop-file-validate "$desktop2" || fail "desktop-file-validate rejects $desktop2"
exec_line=$(grep '^Exec=' "$desktop2")
[ "$exec_line" = "Exec=\"$work/with space's \\\\\$dollar/games/tessolo\"" ] || fail "Exec is not quoted as the rules ask: $exec_line"

# What each make command installs and builds: playing needs the play group
# alone; the tools of the tests, benchmarks, fuzzer and package come with
# their own commands; install and package build only what they install.
plan() { make -n -s -C "$source_dir" "$1" BUILD="$build" PREFIX="$work/plan" JOBS=1 2>/dev/null; }
while read -r target group builds; do
    commands=$(plan "$target")
    grep -qx "bash scripts/install-deps $group" <<<"$commands" || fail "make $target does not install the $group group: $commands"
    case $builds in
    game) grep -qxF "cmake --build \"$build\" -j 1 --target installed_game" <<<"$commands" || fail "make $target does not build the installed game alone: $commands"
          ! grep -qxF "cmake --build \"$build\" -j 1" <<<"$commands" || fail "make $target builds everything: $commands" ;;
    all) grep -qxF "cmake --build \"$build\" -j 1" <<<"$commands" || fail "make $target does not build everything: $commands" ;;
    esac
done <<'EOF_TABLE'
run play player
install play game
package package game
test test all
bench bench all
fuzz fuzz all
EOF_TABLE
if command -v ninja >/dev/null; then
    strays=$(ninja -C "$build" -t commands installed_game | grep -E ' (tests|bench|fuzz)/' | head -n 3 || true)
    [ -z "$strays" ] || fail "the installed game's build builds tests or benchmarks: $strays"
fi

echo "PASS: installed $id into games/ and share/games/ with its menu entry, metainfo, icons and manual page; both validators accept them"
