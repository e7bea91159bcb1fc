#!/usr/bin/env bash
# Plays the start of the game in a real window: a virtual X display, and clicks and drags from xdotool.
# Usage: click-through.sh GAME_BINARY
set -euo pipefail

game=$1
work=$(mktemp -d)
log=$work/game.log
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "click-through: $*" >&2
  echo "--- the game's log:" >&2
  cat "$log" >&2 || true
  exit 1
}

# Xvfb picks a free display itself and writes its number to the pipe.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$display_fd" number || fail "Xvfb did not start"
export DISPLAY=:$number

SDL_AUDIODRIVER=dummy "$game" --size 720x1280 --data-dir "$work/data" --seed 3 --offline --verbose >"$log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

wait_for_scene() {
  for _ in $(seq 1 200); do
    grep -q "loading scene $1\$" "$log" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $1"
    sleep 0.1
  done
  fail "no $1 after 20 s"
}

window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name "Sunny Hospital" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window"

# The window is 720 x 1280 pixels over a canvas of as many units, centred, with y up.
click() { xdotool mousemove --window "$window" $((360 + $1)) $((640 - $2)) click 1; }
drag() {
  local x=$((360 + $1)) y=$((640 - $2)) to_x=$((360 + $3)) to_y=$((640 - $4))
  xdotool mousemove --window "$window" $x $y mousedown 1
  for step in $(seq 1 20); do
    xdotool mousemove --window "$window" $((x + (to_x - x) * step / 20)) $((y + (to_y - y) * step / 20))
    sleep 0.03
  done
  xdotool mouseup 1
}

# A first launch asks the grown-ups about ads before anything else.
for _ in $(seq 1 100); do
  grep -q "the consent question is open" "$log" && break
  sleep 0.1
done
grep -q "the consent question is open" "$log" || fail "no consent question on a first launch"
sleep 1
click 110 20 # its green button
wait_for_scene MainMenu
sleep 2
click 0 -340 # Play
wait_for_scene SelectionScene
sleep 2
click -258 300 # the first entry
wait_for_scene CharacterDetail
sleep 3
click 196 -464 # Next, on the chart
wait_for_scene GamePlay1
sleep 2
# Where the meter slides in once the cuff is on the arm.
meter() { import -window "$window" -crop 60x60+130+860 +repage "$work/$1.png"; }
meter before
drag -205 -550 160 -95 # the cuff onto the arm
sleep 2
meter after
changed=$(compare -metric AE -fuzz 10% "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1800 ] || fail "the cuff did not go on: only $changed pixels of the meter's place changed"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while playing"

# A polite end, as from the window's close button: it saves and says goodbye.
kill -TERM "$game_pid"
wait "$game_pid" || fail "the game exited with $?"
grep -q '"keysound": 1' "$work/data/prefs.json" || fail "no preferences were saved"
if grep -q '^\[error\]' "$log"; then fail "there are errors in the log"; fi
echo "click-through: menu, level list, detail and the cuff played in a real window"
