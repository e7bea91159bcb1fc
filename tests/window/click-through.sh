#!/usr/bin/env bash
# Plays the first level in a real window from a first launch: consent, menu, level list, the chart, every step of the
# examination, the blood sample, the germ hunt and the injection, and the thanks, back to the level list, with the mix
# recorded. Then, in a second launch, the music switched off at the menu's cog. The mix of both is measured at the end.
# Usage: click-through.sh GAME_BINARY
set -euo pipefail
here=$(dirname "$0")
source "$here/window.sh"
source "$here/mix.sh"
source "$here/places.sh"
source "$here/ward.sh"

# The clip that marks the examination's steps beside the chime that ends every tool's step: the pop of the meter's
# full reading and of the results popup.
pop=ui/pop

start=$(date +%s)
launch level

# A first launch asks the grown-ups about ads before anything else.
wait_for "the consent question is open" || fail "no consent question on a first launch"
sleep 1
tap "${consent_yes[@]}"
wait_for_scene MainMenu
sleep 2
tap_on_to SelectionScene "${menu_play[@]}"
sleep 2
tap_on_to CharacterDetail "${first_entry[@]}"
sleep 3
tap_on_to GamePlay1 "${chart_next[@]}"
mark
sleep 2

# The cuff: once on the arm the meter slides in, and the bulb takes a pump a second until the reading is done.
before meter "${meter_place[@]}" 80 80
drag "${cuff[@]}" "${arm[@]}"
sleep 2
after meter "${meter_place[@]}" 80 80
for pump in $(seq 1 20); do
    tap "${bulb[@]}"
    sleep 1
    heard "^\[debug\] sound $pop starts" && break
done
wait_for_start $chime 1 || fail "the reading did not end"
sleep 1

step thermometer $chime 2 drag "${thermometer[@]}" "${mouth[@]}"
sleep 1
step stethoscope $chime 3 drag "${stethoscope[@]}" "${chest[@]}"
before tray "${mask[@]}" 120 120

before popup "${popup_place[@]}" 200 200
wait_for_start $pop 2 || fail "no results popup"
sleep 1.5
after popup "${popup_place[@]}" 200 200
tap "${results_next[@]}"
sleep 2
after tray "${mask[@]}" 120 120

step mask $chime 4 drag "${mask[@]}" "${mouth[@]}"
sleep 1
before room 0 0 400 400
step tablet $chime 5 drag "${tablet[@]}" "${mouth[@]}"
wait_for_scene GamePlay2
sleep 2
after room 0 0 400 400
play_blood_sample
play_germ_hunt
play_injection
play_thanks
sleep 1
quit
grep -q '"keysound": 1' "$work/data/prefs.json" || fail "no preferences were saved"
echo "the first level played in a real window in $(($(date +%s) - start)) s, with $retries gesture(s) tried again"

# The menu's tune, then the music switched off at the cog: after the button's own tap, silence.
launch menu
wait_for_scene MainMenu
sleep 5
before settings "${music_button[@]}" 80 80
tap "${cog[@]}"
after settings "${music_button[@]}" 80 80
sleep 0.5
tap "${music_button[@]}"
wait_for "^\[debug\] sound music/[^ ]+ stops" || fail "the music button did not stop the tune"
switched=$(written menu)
sleep 6
quit

measure_level level
measure_music_off menu "$switched"
exit $((faults > 0))
