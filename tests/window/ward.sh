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
