#!/usr/bin/env bash
# Real sound comes out of the game's sound player: under a headless PulseAudio
# whose only sink is a null sink, record its monitor while the player plays the
# game folder's sounds, and check what the recording holds.
#   $1: the game folder (holding wav/), $2: the build folder.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
take_folders "$@"

player=$(built tessolo_play_sound)
[ -f "$game/wav/click.wav" ] || fail "$game/wav holds no sounds"
new_work

# A game folder of our own: the game's sounds, and a few files that are no sound.
copy_game game
mkdir -p "$work/home"
head -c 4000 /dev/urandom >"$folder/wav/broken.wav"
: >"$folder/wav/empty.wav"
printf 'RIFF' >"$folder/wav/riff.wav"
head -c 2000 "$game/wav/fanf3.wav" >"$folder/wav/cut.wav"

export XDG_RUNTIME_DIR=$work/run HOME=$work/home QT_QPA_PLATFORM=offscreen
start_pulse capture

# Notes a failed sound check and goes on, so that one run tells of them all.
failures=0
fault() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Bytes of recorded sound a second: 16-bit stereo at 44100 Hz.
bytes_per_second=176400
recorded() { stat -c %s "$1"; }
# Whether the recording has grown by at least BYTES past SIZE: recorded_past FILE SIZE BYTES
recorded_past() { [ "$(recorded "$1")" -ge $(($2 + $3)) ]; }

# Plays the steps while recording; sets $peak (per mille of full scale) and
# $sounding (ms from the first to the last sound above -40 dBFS).
record() {
    local capture=$work/capture.raw
    rm -f "$capture"
    : >"$capture"
    parec -d capture.monitor --latency-msec=20 --raw >"$capture" &
    local rec=$!
    until_true "the recording" recorded_past "$capture" 0 1 || fail "parec records nothing"
    local rc=0
    timeout 30 "$player" "$folder" "$@" >"$work/play.log" 2>&1 || rc=$?
    # What was played last is in the recording once another 0.2 s has come in.
    until_true "the end of the recording" recorded_past "$capture" "$(recorded "$capture")" $((bytes_per_second / 5)) ||
        fail "the recording stopped growing"
    kill "$rec"
    wait "$rec" 2>/dev/null || true
    if [ "$rc" -ne 0 ]; then
        fault "playing $* ended with status $rc"
        cat "$work/play.log" >&2
    fi
    local measured
    measured=$("$player" --measure "$capture")
    peak=$(awk '/^peak/ { printf "%d", $2 * 1000 }' <<<"$measured")
    sounding=$(awk '/^sounding/ { print $2 }' <<<"$measured")
}

# Each sound is heard whole: the shortest it may sound (ms) is near its full
# length, which the player's habit of dropping the end of a sound would cut.
while read -r name shortest; do
    record "$name" +1800
    echo "$name: peak ${peak}/1000, sounding ${sounding} ms"
    [ "$peak" -ge 100 ] || fault "$name is not heard (peak ${peak}/1000)"
    [ "$sounding" -ge "$shortest" ] || fault "$name sounds ${sounding} ms, less than ${shortest} ms"
done <<'EOF'
wav\click.wav 20
wav\click1.wav 10
wav\space.wav 450
wav\METAL2.wav 1000
wav\fanf3.wav 1100
wav\boink.wav 450
WAV\CLICK.WAV 20
EOF

# A new sound cuts off the one still playing.
record 'wav\fanf3.wav' +250 'wav\click1.wav' +1500
echo "fanfare cut by a tick: sounding ${sounding} ms"
[ "$sounding" -gt 0 ] || fault "nothing heard of the fanfare cut by a tick"
[ "$sounding" -lt 600 ] || fault "the fanfare went on under the tick (${sounding} ms)"

# The same sound asked for again starts again from its beginning.
record 'wav\fanf3.wav' +300 'wav\fanf3.wav' +2000
echo "fanfare started twice, 300 ms apart: sounding ${sounding} ms"
[ "$sounding" -ge 1350 ] || fault "the second fanfare did not start afresh (${sounding} ms)"

# What is no sound file, or a sound file cut short, gives the default sound:
# no crash, no hang when the program ends, and the next sound still plays.
for bad in 'wav\nothere.wav' 'nowhere\click.wav' 'wav' 'wav\broken.wav' 'wav\empty.wav' \
    'wav\riff.wav' 'wav\cut.wav'; do
    record "$bad" +400 'wav\click.wav' +1000
    echo "$bad then a click: peak ${peak}/1000"
    [ "$peak" -ge 100 ] || fault "no click after $bad"
done

# A server that stops answering in the middle of a sound does not hold the
# player open when it ends.
rm -f "$work/hung.rc"
(
    rc=0
    timeout 30 "$player" "$folder" 'wav\fanf3.wav' +1500 >"$work/play.log" 2>&1 || rc=$?
    echo "$rc" >"$work/hung.rc"
) &
hung=$!
playing() { pactl list short sink-inputs 2>/dev/null | grep -q .; }
until_true "the fanfare to start" playing || fault "the fanfare never reached the server"
kill -STOP "$pulse_pid"
until_true "the player to end beside a hung server" test -s "$work/hung.rc" || true
kill -CONT "$pulse_pid"
wait "$hung" 2>/dev/null || true
rc=$(cat "$work/hung.rc" 2>/dev/null || echo none)
[ "$rc" = 0 ] || { fault "beside a hung sound server the player ended with status $rc"; cat "$work/play.log" >&2; }

# With no sound server at all the player returns at once and nothing hangs.
stop "$pulse_pid"
pulse_pid=
rc=0
timeout 30 "$player" "$folder" 'wav\fanf3.wav' +100 'wav\click.wav' 'wav\nothere.wav' +300 \
    >"$work/play.log" 2>&1 || rc=$?
[ "$rc" -eq 0 ] || { fault "with no sound server the player ended with status $rc"; cat "$work/play.log" >&2; }

if [ "$failures" -ne 0 ]; then
    echo "$failures sound check(s) failed" >&2
    exit 1
fi
echo "sound: all checks passed"
