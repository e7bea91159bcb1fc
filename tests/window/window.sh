# The real game in a real window on a virtual display, played with xdotool as a child would: sourced by the tests
# in this folder, whose first argument is the game. The window is 720 x 1280 pixels over a canvas of as many units,
# centred, with y up, so that a place is given in the canvas units of the scene data (see places.sh). What the game
# is doing is read from its verbose log. Set KEEP to a folder to keep the logs, the recordings and the pictures there.

game=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp -r "$work"/. "$KEEP"/; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Long enough for a step under a loaded machine, short enough that a stuck run ends well within the test's timeout.
step_timeout=30
log=
since=0
game_pid=
window=

fail() {
    echo "$(basename "$0"): $*" >&2
    if [ -n "$log" ]; then
        echo "--- the game's log:" >&2
        cat "$log" >&2 || true
    fi
    exit 1
}

# Xvfb picks a free display itself and writes its number to the pipe.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 800x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$display_fd" number || fail "Xvfb did not start"
export DISPLAY=:$number

# With no network, and so with no ads, unless a test empties this before it launches.
network=(--offline)

# launch NAME [OPTION...]: the game with its data in $work/data, its log in $work/NAME.log and what it sends to the
# speakers in $work/NAME.raw (16-bit mono at 44.1 kHz).
launch() {
    local name=$1
    shift
    log=$work/$name.log
    since=0
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/$name.raw "$game" --size 720x1280 --data-dir "$work/data" --seed 3 \
        "${network[@]}" --verbose "$@" >"$log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    window=
    for _ in $(seq 1 $((step_timeout * 10))); do
        window=$(xdotool search --name "Sunny Hospital" 2>/dev/null | head -1) && [ -n "$window" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened"
        sleep 0.1
    done
    fail "no window"
}

# A polite end, as from the window's close button: it saves and says goodbye.
quit() {
    kill -TERM "$game_pid"
    local status=0
    wait "$game_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the game exited with $status"
    if grep -q '^\[error\]' "$log"; then fail "there are errors in the log"; fi
}

# From here on: what the log says after its present end.
mark() { since=$(wc -l <"$log"); }
# heard PATTERN [COUNT]: whether the log since the mark has COUNT lines (by default one) that match the extended PATTERN.
heard() { [ "$(tail -n "+$((since + 1))" "$log" | grep -cE "$1")" -ge "${2:-1}" ]; }

# wait_for PATTERN [COUNT] [SECONDS]: until the log has them.
wait_for() {
    for _ in $(seq 1 $((${3:-$step_timeout} * 10))); do
        heard "$1" "${2:-1}" && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for '$1'"
        sleep 0.1
    done
    return 1
}
wait_for_scene() { wait_for "loading scene $1\$" || fail "no $1 after $step_timeout s"; }
# wait_for_start CLIP COUNT [SECONDS]: until the clip has been started COUNT times.
wait_for_start() { wait_for "^\[debug\] sound $1 starts" "$2" "${3:-}"; }

pixel_x() { echo $((360 + $1)); }
pixel_y() { echo $((640 - $1)); }
# The pace of a child's finger: a drag of 20 moves in about 0.6 s, held still at its end before it lets go, so that
# the game sees the tool over its target before the release.
drag_moves=20
drag_pause=0.03
hold=0.4

tap() { xdotool mousemove --window "$window" "$(pixel_x "$1")" "$(pixel_y "$2")" click 1; }
# drag_still X Y TO_X TO_Y: carries from the one place to the other and keeps the finger down there.
drag_still() {
    local x y to_x to_y
    x=$(pixel_x "$1") y=$(pixel_y "$2") to_x=$(pixel_x "$3") to_y=$(pixel_y "$4")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    for move in $(seq 1 $drag_moves); do
        xdotool mousemove --window "$window" $((x + (to_x - x) * move / drag_moves)) \
            $((y + (to_y - y) * move / drag_moves))
        sleep $drag_pause
    done
    sleep $hold
}
drag() {
    drag_still "$@"
    xdotool mouseup 1
}

# look NAME X Y W H: a picture of the window's rectangle W x H units around (X, Y).
look() {
    import -window "$window" -crop "$4x$5+$(($(pixel_x "$2") - $4 / 2))+$(($(pixel_y "$3") - $5 / 2))" +repage \
        "$work/$1.png"
}
# changed BEFORE AFTER SHARE: whether more than SHARE percent of the pixels of two pictures differ.
changed() {
    local differ total
    differ=$(compare -metric AE -fuzz 10% "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    total=$(identify -format '%[fx:w*h]' "$work/$1.png")
    awk -v d="${differ%% *}" -v t="$total" -v s="$3" 'BEGIN {exit !(d * 100 > t * s)}'
}

# The steps of a level, played as a child would.
retries=0
# again NAME: a child tries once more what did not take, as when a button had not come in yet or a tool slipped back.
again() {
    retries=$((retries + 1))
    echo "$1: not done, once more"
}
# step NAME CLIP COUNT GESTURE...: does the gesture until the clip has been started COUNT times.
step() {
    local name=$1 clip=$2 count=$3
    shift 3
    for _ in 1 2 3; do
        "$@"
        wait_for_start "$clip" "$count" 15 && return 0
        again "$name"
    done
    fail "$name was not done"
}
# tap_on_to SCENE X Y: taps until the scene loads.
tap_on_to() {
    for _ in 1 2 3; do
        tap "$2" "$3"
        wait_for "loading scene $1\$" 1 15 && return 0
        again "the way to $1"
    done
    fail "no $1"
}
# before NAME X Y W H, then after NAME X Y W H: the rectangle comes to look different within a few seconds.
before() { look "$1-before" "${@:2}"; }
after() {
    for _ in $(seq 1 10); do
        look "$1-after" "${@:2}"
        changed "$1-before" "$1-after" 20 && return 0
        sleep 0.5
    done
    fail "$1 did not show"
}
# rub X Y TO_X TO_Y CLIP COUNT: takes the tool to the place, and off it to the side and back, until the clip has been
# started COUNT times. Every return onto the place is one more rub.
rub_stroke=80
rub() {
    local to_x to_y
    drag_still "$@"
    to_x=$(pixel_x "$3") to_y=$(pixel_y "$4")
    for _ in $(seq 1 30); do
        heard "^\[debug\] sound $5 starts" "$6" && break
        xdotool mousemove --window "$window" $((to_x + rub_stroke)) "$to_y"
        sleep 0.15
        xdotool mousemove --window "$window" "$to_x" "$to_y"
        sleep 0.15
    done
    xdotool mouseup 1
}
# stroke X Y RISE: a finger pressed at the place and moved up by RISE units, as on a plunger.
stroke() { drag "$1" "$2" "$1" $(($2 + $3)); }
