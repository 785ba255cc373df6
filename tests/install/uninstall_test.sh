#!/usr/bin/env bash
# `make install` and `make uninstall` (scripts/install-game) and the record
# the install keeps inside the installed data, each case in a home and prefix
# of its own. The uninstall runs from a copy of the Makefile and scripts/
# alone, as a fresh clone (or one after `make clean`) has them: no build.
#   - a prefix whose name holds spaces, quotes, a dollar and a semicolon,
#     installed twice: the record names each installed file once, and the
#     uninstall leaves nothing of the prefix it made;
#   - an installed file edited: kept and named, status 1, the rest removed;
#   - a record with entries added (a file outside the prefix, by "..", by its
#     full path, through a link inside the prefix, in a player's folder
#     inside the prefix): each refused and named, each file byte for byte;
#   - a record another user may write, or another user owns, or one made for
#     another prefix: refused, nothing removed;
#   - no record: one line, status 1; a prefix with a line break, or with a
#     backslash (which CMake's install splits at): refused, in one line,
#     before anything is installed;
#   - a second install into the prefix from another build adds to the
#     record, and the uninstall takes off both.
#   $1: the build folder, $2: the source folder.
set -euo pipefail
build=${1:?build folder}
source_dir=${2:?source folder}
fail() { echo "FAIL: ${case_name:+$case_name: }$*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tessolo-uninstall.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A clone with no build folder: the two rules and their script.
clone=$work/clone
mkdir -p "$clone"
cp "$source_dir/Makefile" "$clone/"
cp -r "$source_dir/scripts" "$clone/"
install_into() {  # install_into PREFIX [BUILD]; its output in $work/install.log
    bash "$source_dir/scripts/install-game" install "${2:-$build}" "$1" >"$work/install.log" 2>&1
}
# The rule's own line as make runs it from the clone (a dollar written $$ for
# make), so its status is the uninstall's, not make's: uninstall_from PREFIX;
# its output in $work/uninstall.log.
uninstall_from() {
    local line
    line=$(env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -n -s -C "$clone" uninstall PREFIX="${1//\$/\$\$}") ||
        fail "make uninstall has no rule"
    (cd "$clone" && bash -c "$line") >"$work/uninstall.log" 2>&1
}
record_of() { echo "$1/share/games/tessolo/installed-files"; }
# The paths the record names, one a line, folders as "folder PATH" (the
# cases' names hold no line break).
recorded() {
    tr '\0' '\n' <"$(record_of "$1")" | awk '
        NR <= 3 { next }
        want == "sum" { want = "path"; next }
        want == "path" { print; want = ""; next }
        want == "folder" { print "folder " $0; want = ""; next }
        $0 == "file" || $0 == "link" { want = "sum"; next }
        $0 == "folder" { want = "folder" }'
}
# Every file and link below a folder, relative to it, one a line.
files_below() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | sort); }
# Every entry below a folder with its mode and bytes, to compare before and after.
digest() { (cd "$1" && find . -printf '%p %y %m %U\n' | sort && find . -type f -print0 | sort -z | xargs -0r sha256sum); }
sum() { sha256sum <"$1" | cut -d' ' -f1; }
new_home() {  # a home of its own, with a player's folder holding saved files; sets HOME
    export HOME=$work/$1
    unset XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME
    mkdir -p "$HOME/.local/share/tessolo"
    printf '1\r\n1\r\n1\r\n0\r\n' >"$HOME/.local/share/tessolo/lastgame.inf"
    printf 'Ann\r\n' >"$HOME/.local/share/tessolo/highscore.inf"
    echo "the player's own" >"$HOME/notes.txt"
}
expect_status() {  # expect_status WANTED WHAT: the status of the last uninstall
    [ "$status" -eq "$1" ] || fail "$2: the uninstall ended with status $status, not $1: $(cat "$work/uninstall.log")"
}

# ---------------------------------------------------------------- names kept whole, installed twice
case_name="an odd prefix"
new_home home-odd
prefix="$HOME/with space's \"quote\" \$dollar; semicolon"
install_into "$prefix" || fail "the install failed: $(tail -n 5 "$work/install.log")"
[ -x "$prefix/games/tessolo" ] || fail "no program in games/"
recorded "$prefix" | grep -v '^folder ' | sort >"$work/recorded"
files_below "$prefix" | grep -vx 'share/games/tessolo/installed-files' >"$work/installed"
cmp -s "$work/recorded" "$work/installed" ||
    fail "the record does not name exactly the files installed: $(diff "$work/recorded" "$work/installed" | head -n 5)"
[ "$(wc -l <"$work/installed")" -gt 100 ] || fail "only $(wc -l <"$work/installed") files installed"
recorded "$prefix" | grep -x 'folder \.' >/dev/null || fail "the record does not name the prefix, which the install made"
install_into "$prefix" || fail "the second install failed: $(tail -n 5 "$work/install.log")"
[ -z "$(recorded "$prefix" | sort | uniq -d)" ] || fail "the second install named files twice: $(recorded "$prefix" | sort | uniq -d | head -n 3)"
digest "$HOME/.local" >"$work/player.before"
status=0; uninstall_from "$prefix" || status=$?
expect_status 0 "a clean uninstall"
[ ! -e "$prefix" ] || fail "the uninstall left $(cd "$prefix" && find . | head -n 5)"
digest "$HOME/.local" | cmp -s - "$work/player.before" || fail "the uninstall changed the player's folder"

# ---------------------------------------------------------------- an edited file is kept
case_name="an edited file"
new_home home-edited
prefix=$HOME/prefix
install_into "$prefix" || fail "the install failed: $(tail -n 5 "$work/install.log")"
edited=$prefix/share/doc/tessolo/copyright
echo "a note of the player's" >>"$edited"
cp "$edited" "$work/edited"
status=0; uninstall_from "$prefix" || status=$?
expect_status 1 "an edited file"
cmp -s "$edited" "$work/edited" || fail "the edited $edited was not kept as it was"
grep -qF "kept $edited" "$work/uninstall.log" || fail "the uninstall did not name the edited file: $(cat "$work/uninstall.log")"
[ "$(files_below "$prefix")" = share/doc/tessolo/copyright ] || fail "the uninstall left more than the edited file: $(files_below "$prefix" | head -n 5)"

# ---------------------------------------------------------------- a record with entries added
case_name="a record with entries added"
new_home home-forged
prefix=$HOME/.local
install_into "$prefix" || fail "the install failed: $(tail -n 5 "$work/install.log")"
record=$(record_of "$prefix")
# A folder inside the prefix that leads out of it, and a player's folder
# inside the prefix where XDG_DATA_HOME names it.
ln -s "$HOME" "$prefix/share/games/tessolo/away"
mkdir -p "$prefix/data/tessolo"
echo "saved" >"$prefix/data/tessolo/lastgame.inf"
{
    printf 'file\0%s\0%s\0' "$(sum "$HOME/notes.txt")" "../../notes.txt"
    printf 'file\0%s\0%s\0' "$(sum "$HOME/notes.txt")" "$HOME/notes.txt"
    printf 'file\0%s\0%s\0' "$(sum "$HOME/notes.txt")" "share/games/tessolo/away/notes.txt"
    printf 'file\0%s\0%s\0' "$(sum "$HOME/.local/share/tessolo/highscore.inf")" "share/tessolo/highscore.inf"
    printf 'file\0%s\0%s\0' "$(sum "$prefix/data/tessolo/lastgame.inf")" "data/tessolo/lastgame.inf"
    printf 'folder\0%s\0folder\0%s\0' "share/tessolo" ".."
} >>"$record"
keep=("$HOME/notes.txt" "$HOME/.local/share/tessolo/highscore.inf" "$HOME/.local/share/tessolo/lastgame.inf"
      "$prefix/data/tessolo/lastgame.inf")
for file in "${keep[@]}"; do sum "$file"; done >"$work/kept.sums"
status=0; XDG_DATA_HOME=$prefix/data uninstall_from "$prefix" || status=$?
expect_status 1 "a record with entries added"
for file in "${keep[@]}"; do [ -f "$file" ] && sum "$file"; done | cmp -s - "$work/kept.sums" ||
    fail "the uninstall touched a file outside the install: $(cat "$work/uninstall.log")"
for name in ../../notes.txt "$HOME/notes.txt" share/games/tessolo/away/notes.txt share/tessolo/highscore.inf \
    data/tessolo/lastgame.inf "refused .."; do
    grep -qF -- "$name" "$work/uninstall.log" || fail "the uninstall did not name the refused $name: $(cat "$work/uninstall.log")"
done
[ ! -e "$prefix/games/tessolo" ] && [ ! -e "$record" ] || fail "the uninstall did not take off the install itself"

# ---------------------------------------------------------------- records not to be trusted
case_name="records not to be trusted"
new_home home-untrusted
prefix=$HOME/prefix
install_into "$prefix" || fail "the install failed: $(tail -n 5 "$work/install.log")"
record=$(record_of "$prefix")
digest "$prefix" >"$work/prefix.before"
untrust=("chmod o+w" "chmod g+w")
[ "$(id -u)" -ne 0 ] || untrust+=("chown 65534")  # only root can give a file to another user
for how in "${untrust[@]}"; do
    cp -p "$record" "$work/record"
    $how "$record"
    digest "$prefix" >"$work/prefix.untrusted"
    status=0; uninstall_from "$prefix" || status=$?
    expect_status 1 "a record after $how"
    digest "$prefix" | cmp -s - "$work/prefix.untrusted" || fail "the uninstall obeyed a record after $how"
    grep -qF "refused $record" "$work/uninstall.log" || fail "the uninstall did not say why after $how: $(cat "$work/uninstall.log")"
    cp -p "$work/record" "$record"
done
moved=$HOME/moved
mv "$prefix" "$moved"
status=0; uninstall_from "$moved" || status=$?
expect_status 1 "a record made for another prefix"
grep -qF "made for $prefix" "$work/uninstall.log" || fail "the uninstall did not name the prefix the record was made for: $(cat "$work/uninstall.log")"
mv "$moved" "$prefix"
digest "$prefix" | cmp -s - "$work/prefix.before" || fail "a refused record changed the prefix"

# ---------------------------------------------------------------- no record, and a prefix with a line break
case_name="no record"
mkdir -p "$work/empty"
status=0; uninstall_from "$work/empty" || status=$?
expect_status 1 "no record"
[ "$(wc -l <"$work/uninstall.log")" -eq 1 ] || fail "not one line without a record: $(cat "$work/uninstall.log")"
for refused in "line"$'\n'"break" 'back\slash'; do
    case_name="the prefix $(printf '%q' "$refused")"
    before=$(ls -A "$work" | grep -vx install.log)
    status=0; install_into "$work/$refused" || status=$?
    [ "$status" -ne 0 ] || fail "it was installed into"
    [ "$(wc -l <"$work/install.log")" -eq 1 ] || fail "not one line for the refused prefix: $(cat "$work/install.log")"
    [ "$(ls -A "$work" | grep -vx install.log)" = "$before" ] || fail "something was installed: $(ls -A "$work")"
done

# ---------------------------------------------------------------- a second build adds to the record
case_name="two builds"
new_home home-two
prefix=$HOME/prefix
install_into "$prefix" || fail "the install failed: $(tail -n 5 "$work/install.log")"
other=$work/other
mkdir -p "$other/source"
cat >"$other/source/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(other NONE)
file(WRITE ${CMAKE_BINARY_DIR}/notes.txt "another clone's notes\n")
install(FILES ${CMAKE_BINARY_DIR}/notes.txt DESTINATION share/games/tessolo/more)
install(FILES ${CMAKE_BINARY_DIR}/notes.txt DESTINATION share/doc/other)
EOF
cmake -S "$other/source" -B "$other/build" >"$other/configure.log" 2>&1 || fail "the other build did not configure: $(tail -n 5 "$other/configure.log")"
install_into "$prefix" "$other/build" || fail "the other install failed: $(tail -n 5 "$work/install.log")"
# (grep reads to the end: with pipefail, one that stops at its first match
# would fail the pipe it stopped.)
recorded "$prefix" | grep -x 'share/games/tessolo/more/notes.txt' >/dev/null &&
    recorded "$prefix" | grep -x 'games/tessolo' >/dev/null ||
    fail "the record does not hold both installs: $(recorded "$prefix" | grep -v '^folder ' | tail -n 3)"
status=0; uninstall_from "$prefix" || status=$?
expect_status 0 "two installs"
[ ! -e "$prefix" ] || fail "the uninstall left $(cd "$prefix" && find . | head -n 5)"

echo "PASS: the install's record lives in the prefix; uninstalled from a clone with no build, names kept whole, edited files kept, added and untrusted records refused"
