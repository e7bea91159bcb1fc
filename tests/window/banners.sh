#!/usr/bin/env bash
# The ads in the real window, online: the banner over the menu and over a level, and an interstitial between them
# that a click on its close button puts away. With a folder as a second argument, the screenshots are kept there.
# Usage: banners.sh GAME_BINARY [SHOTS_DIR]
set -euo pipefail

game=$1
work=$(mktemp -d)
shots=${2:-$work}
mkdir -p "$shots"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "banners: $*" >&2
  echo "--- the game's log:" >&2
  cat "$work/log" >&2 || true
  exit 1
}

# The first launch answers the consent question, then goes from the menu through the list and the chart into the
# examination, closing the interstitials of the loading breaks on the way. The window is 720 x 1280 pixels over a
# canvas of as many units, centred, with y up.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 720x1280x24" bash -c '
  game=$0 work=$1 shots=$2
  "$game" --size 720x1280 --data-dir "$work/data" --seed 3 --verbose >"$work/log" 2>&1 &
  pid=$!
  window=$(xdotool search --sync --name "Sunny Hospital" | head -1)
  click() { xdotool mousemove --window "$window" $((360 + $1)) $((640 - $2)) click 1; }
  shot() { import -window "$window" "$shots/$1.png"; }
  # Waits until the log has that line at least as often as asked (once by default).
  until_logged() {
    for _ in $(seq 1 100); do [ "$(grep -c "$1" "$work/log")" -ge "${2:-1}" ] && return 0; sleep 0.1; done
    echo "never logged: $1" >&2
    kill -TERM $pid
    exit 1
  }
  close_card() { click 272 552; } # the close button at the top right of a full-screen ad
  until_logged "the consent question is open"
  sleep 1
  click 110 20 # yes, on the consent question
  until_logged "loading scene MainMenu"
  sleep 2
  shot menu
  click 0 -340 # Play, whose loading break shows an interstitial
  until_logged "interstitial ad: opening"
  sleep 1
  shot interstitial
  close_card
  sleep 1
  shot closed
  until_logged "loading scene SelectionScene"
  sleep 2
  click -258 300 # the first entry, and a second interstitial
  until_logged "interstitial ad: opening" 2
  sleep 1
  close_card
  until_logged "loading scene CharacterDetail"
  sleep 3
  click 196 -464 # Next, on the chart
  until_logged "loading scene GamePlay1"
  sleep 3
  shot level
  kill -TERM $pid
  wait $pid' "$game" "$work" "$shots" || fail "the walk through the game broke off"

# Places that only an ad paints so: the yellow of its badge, and the cream of the card.
pixel() { convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
is_badge() { read -r r g b <<<"$(pixel "$@")"; [ "$r" -gt 230 ] && [ "$g" -gt 170 ] && [ "$g" -lt 230 ] && [ "$b" -lt 120 ]; }
is_cream() { read -r r g b <<<"$(pixel "$@")"; [ "$r" -gt 240 ] && [ "$g" -gt 225 ] && [ "$b" -gt 195 ] && [ "$b" -lt 230 ]; }

is_badge menu 592 27 || fail "no banner over the menu"
is_badge interstitial 45 70 && is_cream interstitial 360 1000 || fail "no interstitial card after Play"
grep -q "interstitial ad: closed" "$work/log" || fail "the close button did not close the interstitial"
is_badge closed 45 70 && fail "the interstitial card stayed on screen"
is_badge level 592 27 || fail "no banner over the examination"
if grep -q '^\[error\]' "$work/log"; then fail "there are errors in the log"; fi
echo "banners: a banner over the menu and the examination, and an interstitial closed by its button, in a real window"
