# What the real game sent to the speakers, measured with sox, beside the game's log of the sounds that it started and
# stopped: sourced by the tests in this folder, after window.sh. A fault is counted and named; the test fails on any.

# dBFS; a peak above it has been squared off.
clipped=-0.5
# dBFS; quieter than this is silence.
quiet=-60
# Even a toddler's fastest taps leave frames between two starts; a clip that starts on this many frames in a row is
# being restarted by the frame.
buzz_frames=4
frame_rate=60

faults=0
fault() {
    echo "  $*"
    faults=$((faults + 1))
}

# Seconds of mix written so far.
written() { awk -v bytes="$(stat -c %s "$work/$1.raw")" 'BEGIN {print bytes / 2 / 44100}'; }
wav() {
    [ -f "$work/$1.wav" ] || sox -t raw -r 44100 -e signed -b 16 -c 1 "$work/$1.raw" "$work/$1.wav"
    echo "$work/$1.wav"
}
# figure NAME FIELD FROM [LENGTH]: a figure of sox's stats over a stretch of a recording, in dB.
figure() { sox "$(wav "$1")" -n trim "$3" ${4:-} stats 2>&1 | awk -v field="$2" 'index($0, field) == 1 {print $NF}'; }
louder() { [ "$1" != -inf ] && awk -v a="$1" -v b="$2" 'BEGIN {exit !(a > b)}'; }

# What the log shows that a player would hear as a fault: a clip restarted on frame after frame, two tunes at once,
# or a looping effect that its scene left running, so that only the scene change stopped it. A paused loop is silent.
sound_faults() {
    awk -v buzz="$buzz_frames" -v rate="$frame_rate" '
        $1 != "[debug]" { next }
        $2 == "loading" { for (clip in looping) left[clip] = 1 }
        $2 != "sound" { next }
        $4 == "starts" {
            frame = int($6 * rate + 0.5)
            if (frame != last[$3]) run[$3] = frame == last[$3] + 1 ? run[$3] + 1 : 1
            last[$3] = frame
            if (run[$3] == buzz) print $3 " is started again on every frame from " $6 " s"
            if ($NF == "tune") {
                for (clip in tunes) print $3 " starts at " $6 " s while " clip " plays"
                tunes[$3] = 1
            } else if ($NF == "looping") {
                looping[$3] = 1
            }
        }
        $4 == "pauses" && ($3 in looping) { paused[$3] = 1; delete looping[$3]; delete left[$3] }
        $4 == "resumes" && ($3 in paused) { looping[$3] = 1; delete paused[$3] }
        $4 == "stops" {
            if ($3 in left) print $3 " was left looping until its scene ended"
            delete tunes[$3]; delete looping[$3]; delete left[$3]; delete paused[$3]
        }
    ' "$work/$1.log"
}
started() { grep -cE "^\[debug\] sound [^ ]+ starts at [0-9.]+ s${2:-}" "$work/$1.log"; }

# Seconds in a stretch of the tune that must not be silent: longer than the rests between its phrases.
tune_stretch=2

# measure_level NAME: the mix of a level played with the music on.
measure_level() {
    local peak tune length at
    peak=$(figure "$1" "Pk lev dB" 0)
    echo "$1: $(soxi -D "$(wav "$1")") s of mix, peak $peak dB, loudest 50 ms $(figure "$1" "RMS Pk dB" 0) dB," \
        "$(started "$1") sounds started"
    louder "$peak" -1000 || fault "nothing was heard"
    louder "$peak" $clipped && fault "clipped"
    tune=$(grep -m1 -oE "starts at [0-9.]+ s looping tune" "$work/$1.log" | awk '{print $3}')
    [ -n "$tune" ] || fault "no tune was played"
    # From its start to the end of the recording the tune is heard all through, over every scene change.
    length=$(soxi -D "$(wav "$1")")
    for at in $(seq "${tune:-0}" $tune_stretch "$(awk -v l="$length" -v s=$tune_stretch 'BEGIN {print l - s}')"); do
        louder "$(figure "$1" "RMS lev dB" "$at" $tune_stretch)" $quiet || fault "the tune is not heard at $at s"
    done
    while read -r line; do fault "$line"; done < <(sound_faults "$1")
}

# measure_music_off NAME SECONDS: the tune was heard, and after the music was switched off at SECONDS, silence.
measure_music_off() {
    local before after
    before=$(figure "$1" "Pk lev dB" 1 4)
    after=$(figure "$1" "Pk lev dB" "$(awk -v s="$2" 'BEGIN {print s + 1}')")
    echo "$1: tune peak $before dB; after the music was switched off at $2 s, peak $after dB"
    louder "$before" $quiet || fault "no tune in the menu"
    louder "$after" $quiet && fault "sound goes on with the music off"
    while read -r line; do fault "$line"; done < <(sound_faults "$1")
}
