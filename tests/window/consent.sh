#!/usr/bin/env bash
# In the real window: a first launch asks for consent, and after the grown-ups' answer later launches don't.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Runs the game in its own display for a few seconds, doing "$@" in it meanwhile, and quits it as the system would.
play() {
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" bash -c '
        "$0" --size 720x1280 --data-dir "$1" --verbose --offline > "$1/log" 2>&1 &
        game=$!
        window=$(xdotool search --sync --name "Sunny Hospital" | head -1)
        sleep 3
        shift
        for action in "$@"; do eval "$action"; sleep 1; done
        kill -TERM $game
        wait $game' "$game" "$data" "$@"
}

# The consent dialog's green button, in the window's pixels.
play 'xdotool mousemove --window $window 470 620 click 1'
grep -q "the consent question is open" "$data/log"
grep -q '"showConsent": 1' "$data/prefs.json"
grep -q '"setConsent": 1' "$data/prefs.json"

play
grep -q "the consent question is answered" "$data/log"
echo "consent asked once"
