#!/usr/bin/env bash
# The ads in the real window, online: the banner over the menu and over a level, and the interstitials of a loading
# break and of the pause, each put away by a click on its close button. KEEP keeps the pictures (see window.sh).
# Usage: banners.sh GAME_BINARY
set -euo pipefail
here=$(dirname "$0")
source "$here/window.sh"
source "$here/places.sh"

# The game shows ads only where the machine has a network to reach: on one with none there is nothing to look at.
if ! ip -o address show up scope global 2>/dev/null | grep -q .; then
    echo "banners: skipped, as this machine has no network interface"
    exit 77
fi

# Places that only an ad paints so, in canvas units: the yellow of the badge on the banner, on the big banner and on
# a full-screen card, and the cream of the card.
banner_badge=(232 613)
big_banner_badge=(-232 -180)
card_badge=(-315 570)
card_cream=(0 -360)

shot() { look "$1" 0 0 720 1280; }
# colour PICTURE X Y: the red, green and blue of the picture there, from 0 to 255.
colour() {
    local x y
    x=$(pixel_x "$2") y=$(pixel_y "$3")
    convert "$work/$1.png" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]" info:
}
is_badge() { read -r r g b <<<"$(colour "$@")" && [ "$r" -gt 230 ] && [ "$g" -gt 170 ] && [ "$g" -lt 230 ] && [ "$b" -lt 120 ]; }
is_cream() { read -r r g b <<<"$(colour "$@")" && [ "$r" -gt 240 ] && [ "$g" -gt 225 ] && [ "$b" -gt 195 ] && [ "$b" -lt 230 ]; }
card_shows() { is_badge "$1" "${card_badge[@]}" && is_cream "$1" "${card_cream[@]}"; }
banner_shows() { is_badge "$1" "${banner_badge[@]}"; }
# Only the big banner is left under the pause popup once its card is closed.
card_gone() { ! is_badge "$1" "${card_badge[@]}" && is_badge "$1" "${big_banner_badge[@]}"; }
# seen PICTURE CHECK: takes the picture until CHECK holds of it, for up to 10 s: a busy machine is slow to draw.
seen() {
    for _ in $(seq 1 20); do
        shot "$1"
        "$2" "$1" && return 0
        sleep 0.5
    done
    return 1
}
# close_card COUNT PICTURE: waits for the COUNTth full-screen ad, takes its picture, and closes it by its button.
close_card() {
    wait_for "interstitial ad: opening" "$1" || fail "no interstitial for $2"
    seen "$2" card_shows || fail "no card on the screen for $2"
    tap "${card_close[@]}"
    wait_for "interstitial ad: closed" "$1" || fail "the close button did not close the card of $2"
}

network=()
launch online
wait_for "the consent question is open" || fail "no consent question on a first launch"
sleep 1
tap "${consent_yes[@]}"
wait_for_scene MainMenu
sleep 2
seen menu banner_shows || fail "no banner over the menu"

tap "${menu_play[@]}"
close_card 1 play
wait_for_scene SelectionScene
sleep 2
tap "${first_entry[@]}"
close_card 2 entry
wait_for_scene CharacterDetail
sleep 3
tap "${chart_next[@]}"
wait_for_scene GamePlay1
sleep 3
seen level banner_shows || fail "no banner over the examination"

tap "${pause[@]}"
close_card 3 pause
seen paused card_gone || fail "the pause's card stayed on the screen, or no big banner came under the popup"
quit
echo "banners: banners over the menu and the examination, and interstitials closed by their button, in a real window"
