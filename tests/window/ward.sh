# The scenes of the first level after the examination, played as a child would: sourced by the tests in this folder,
# after window.sh and places.sh. Each begins once its scene has loaded and ends when it has handed over to the next.

chime=ui/chime
pat=tools/pat
# Any of the nurse's words of praise.
praise='voice/[a-z_]+'
# The vein is patted this many times, and once more to say that it shows well enough for the needle.
vein_pats=8

# The blood sample from the arm, on to the germ hunt.
play_blood_sample() {
    mark
    sleep 3
    # The belt goes round the arm and is pulled tight.
    step belt tools/place 1 drag "${belt[@]}" "${belt_on[@]}"
    sleep 0.5
    step tighten tools/strap 1 tap "${belt_tap[@]}"
    sleep 1
    # A fist, then pats on the vein until it shows.
    before veins "${vein[@]}" 140 150
    tap "${hand_tap[@]}"
    after veins "${vein[@]}" 140 150
    for _ in $(seq 1 20); do
        heard "^\[debug\] sound $pat starts" $vein_pats && break
        tap "${vein[@]}"
        sleep 0.5
    done
    sleep 0.5
    tap "${vein[@]}"
    sleep 1
    step swab $chime 1 rub "${swab[@]}" "${vein[@]}" $chime 1
    sleep 1
    step needle "$praise" 3 drag "${needle[@]}" "${vein[@]}"
    sleep 1
    step bottle tools/fill 1 drag "${bottle[@]}" "${bottle_on[@]}"
    mark
    wait_for_start "$praise" 1 || fail "the bottle did not fill"
    sleep 1
    step bag tools/bag 1 drag "${bottle_on[@]}" "${bag[@]}"
    sleep 1
    step loosen $chime 1 tap "${belt_tap[@]}"
    sleep 1
    before needle-out "${needle_tap[@]}" 150 150
    tap "${needle_tap[@]}"
    after needle-out "${needle_tap[@]}" 150 150
    sleep 1
    step open $pat 1 tap "${hand_tap[@]}"
    sleep 2
    step cotton $chime 2 rub "${cotton[@]}" "${vein[@]}" $chime 2
    wait_for_scene GamePlay3
}

# strokes X Y COUNT [RISE]: pushes the plunger's thumb up (or down, with a negative RISE), a notch a stroke.
strokes() {
    for _ in $(seq 1 "$3"); do
        stroke "$1" "$2" "${4:-$plunger_stroke}"
        sleep 0.3
    done
}
# The plunger takes this many notches to fill and as many to empty, and a child gives it one more.
plunger_notches=12

# steer ACROSS UP [COUNT]: holds the joystick pushed that way (each -1, 0 or 1) until the alarm of a found germ has
# sounded COUNT times, or for a while where the germ is found quietly: once it is, the joystick does nothing. The
# magnifier goes a step a frame along each pushed axis and stops at the view's edges, so its path from where it last
# stopped doesn't depend on how fast the machine is.
steer() {
    local x y
    x=$(pixel_x "${joystick[0]}") y=$(pixel_y "${joystick[1]}")
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1
    for move in $(seq 1 $drag_moves); do
        xdotool mousemove --window "$window" $((x + $1 * joystick_push * move / drag_moves)) \
            $((y - $2 * joystick_push * move / drag_moves))
        sleep $drag_pause
    done
    if [ -n "${3:-}" ]; then wait_for_start $found "$3" 20 || true; else sleep $quiet_find; fi
    xdotool mouseup 1
}
found=tools/germ
quiet_find=3

# The germ hunt: a drop of blood on the slide, the slide in the analyser, and the magnifier steered onto every germ for
# its tool; on to the injection.
germ_strokes=12
draw_blood() {
    drag "${lab_syringe[@]}" "${stand_bottle[@]}"
    sleep 1
    strokes "${lab_plunger_in_bottle[@]}" $germ_strokes $germ_stroke
}
drop_blood() {
    drag "${lab_syringe[@]}" "${slide_glass[@]}"
    sleep 1
    strokes "${lab_plunger_on_slide[@]}" $germ_strokes -$germ_stroke
}
# The dropper taken to the virus, and its bulb squeezed.
squeeze() {
    drag "${germ_tool[@]}" "${virus[@]}"
    sleep 1
    tap "${dropper_bulb[@]}"
}
play_germ_hunt() {
    mark
    sleep 3
    step "blood from the bottle" tools/fill 1 draw_blood
    sleep 1
    mark
    step "blood on the slide" tools/fill 1 drop_blood
    sleep 1
    step slide tools/clink 1 drag "${slide[@]}" "${analyser[@]}"
    sleep 2
    mark
    steer -1 1
    step antiseptic tools/pour 1 drag "${germ_tool[@]}" "${pimple[@]}"
    sleep 1
    local k=0 way
    for way in "1 1" "0 1" "0 -1"; do
        k=$((k + 1))
        # shellcheck disable=SC2086
        step "find a bacterium" $found $k steer $way $k
        sleep 1
        step laser tools/germ_gone $k drag "${germ_tool[@]}" "${bacteria[@]:$((2 * k - 2)):2}"
        sleep 1
    done
    steer 0 1
    step dropper tools/drip 1 squeeze
    wait_for_start ui/pop 1 || fail "no results after the germ hunt"
    sleep 1.5
    tap_on_to GamePlay4 "${germ_hunt_next[@]}"
}

# fill_syringe, then inject: the syringe taken to the bottle or the arm, and its plunger pushed notch by notch.
fill_syringe() {
    drag "${syringe[@]}" "${medicine_bottle[@]}"
    sleep 1
    strokes "${thumb_in_bottle[@]}" $plunger_notches
}
inject() {
    drag "${filled_syringe[@]}" "${injection_site[@]}"
    sleep 1
    strokes "${thumb_on_arm[@]}" $plunger_notches
}

# The injection, on to the thanks. The plunger's sound says that the syringe is where it works.
play_injection() {
    mark
    sleep 3
    step fill tools/fill 1 fill_syringe
    sleep 1
    mark
    step inject tools/fill 1 inject
    sleep 1
    step cotton $chime 1 rub "${injection_cotton[@]}" "${injection_site[@]}" $chime 1
    sleep 1
    step plaster ui/beep 1 drag "${plaster[@]}" "${injection_site[@]}"
    wait_for_scene FinalScreen
}

# The thanks and the report card, and back to the level list.
play_thanks() {
    mark
    wait_for_start ui/fanfare 1 || fail "no report card"
    sleep 1
    tap_on_to SelectionScene "${thanks_next[@]}"
}
