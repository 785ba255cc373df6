#!/usr/bin/env bash
# scripts/test-processes, which ends what a test left and finds what outlived
# its test at the end of `make test`: it finds a process by the mark in its
# environment however deep it was started, one without the mark by its
# scratch folder (its working folder, or an argument inside it), and what such
# a process started, mark or none; it ends one
# that ignores SIGTERM with SIGKILL after the grace; and it never counts a
# process of another run (another mark, another folder), nor itself and the
# processes it runs under.
#   $1: the source folder.
set -euo pipefail
tool=${1:?source folder}/scripts/test-processes
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tessolo-processes.XXXXXX")
pids=()
trap 'for pid in "${pids[@]}" $(cat "$work/child.pid" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null || true; done
      wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/mine" "$work/theirs"
mark=TESSOLO_TEST_PROCESSES_MARK
ours="$mark=ours.$$"

# A process that starts another that ignores SIGTERM, both with our mark.
env "$ours" bash -c 'trap "" TERM; sleep 300 & echo $! >"$0"; wait' "$work/child.pid" &
pids+=($!)
# Ours with no mark, in our scratch folder, and one named by an argument
# there, with a child of its own that is neither.
(cd "$work/mine" && exec env -u "$mark" sleep 301) &
pids+=($!)
env -u "$mark" bash -c 'sleep 302; true' "$work/mine/some-file" &
pids+=($!)
# Another run's: another mark, and another scratch folder.
env "$mark=theirs.$$" sleep 303 &
theirs=($!)
(cd "$work/theirs" && exec sleep 304) &
theirs+=($!)
pids+=("${theirs[@]}")
printf '%s\n' "$work/mine" >"$work/folders"

counted() { "$tool" list --env "$ours" --folders "$work/folders" | awk '{ print $2, $3 }' | sort; }
until [ "$(counted | wc -l)" -ge 5 ] || [ "$SECONDS" -gt 60 ]; do sleep 0.05; done
expected=$(printf '%s\n' "bash -c" "sleep 300" "sleep 301" "bash -c" "sleep 302" | sort)
[ "$(counted)" = "$expected" ] || fail "counted $(counted | paste -sd,), not $(paste -sd, <<<"$expected")"
status=0; "$tool" list --env "$ours" --folders "$work/folders" >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "list ended with status $status with processes left"
# The marked caller itself is never one to end.
env "$ours" "$tool" list --env "$ours" --under "$work/theirs-none" | grep "$tool" >/dev/null && fail "the list counts itself"

start=$SECONDS
"$tool" end --env "$ours" --folders "$work/folders" --grace 1 >"$work/ended" || fail "end failed"
[ "$((SECONDS - start))" -lt 30 ] || fail "ending took $((SECONDS - start)) s"
[ -z "$(counted)" ] || fail "still running after end: $(counted | paste -sd,)"
for pid in "${theirs[@]}"; do
    kill -0 "$pid" 2>/dev/null || fail "another run's process $pid was ended"
done
"$tool" list --env "$ours" --folders "$work/folders" >/dev/null || fail "list found processes after they were ended"
echo "PASS: found by mark, folder and argument, ended past SIGTERM, another run's left alone"
