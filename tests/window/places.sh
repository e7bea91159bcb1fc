# The places that a player touches, in canvas units, from the scene data.

# The consent question's green button, and the menu's Play, its cog and the cog's music button.
consent_yes=(110 20)
menu_play=(0 -340)
cog=(290 480)
music_button=(290 364)
# The close button of a full-screen ad, and a level's pause button.
card_close=(272 552)
pause=(-292 478)
# The level list's first entry and the chart's Next.
first_entry=(-258 300)
chart_next=(196 -464)
# The examination's trays (at y -528), and the first entry's patient: mouth, chest and arm.
tray_y=-528
cuff=(-205 $tray_y)
thermometer=(0 $tray_y)
stethoscope=(205 $tray_y)
mask=(-140 $tray_y)
tablet=(140 $tray_y)
mouth=(8 105)
chest=(52 -64)
arm=(160 -95)
# The pump's bulb on the cuff once it sits on that arm, and the Next of the results popup.
bulb=(66 -190)
results_next=(0 20)
# Where the meter slides in, and the results popup's panel.
meter_place=(-200 -250)
popup_place=(0 190)

# The blood sample's tray (at the examination's height) and the first patient's arm: where the belt goes and is
# tightened, the hand that makes a fist, the vein (where the swab and the cotton rub) and the needle's grip, and the
# bag on the bench. The cotton comes into the kidney dish on the table.
belt=(-240 $tray_y)
swab=(-80 $tray_y)
needle=(80 $tray_y)
bottle=(240 $tray_y)
cotton=(-190 -272)
belt_on=(-301 144)
belt_tap=(-231 134)
hand_tap=(231 134)
vein=(-31 134)
bottle_on=(268 -263)
bag=(-170 -450)
needle_tap=(148 -104)

# The injection's tray and bottle, where the filled syringe is parked, where it goes in, and its plunger's thumb rest: in
# the bottle and on the arm, where each push up moves it a notch.
syringe=(-40 $tray_y)
injection_cotton=(110 $tray_y)
plaster=(250 $tray_y)
medicine_bottle=(-200 -541)
filled_syringe=(-31 -259)
injection_site=(-39 203)
thumb_in_bottle=(-200 -211)
thumb_on_arm=(129 -156)
plunger_stroke=240
# The thanks' Next.
thanks_next=(196 49)

# The germ hunt's syringe (back in the tray once filled), the bottle on its stand and the slide, with the plunger's thumb at each, and where the slide
# goes into the analyser. Then the joystick, the dock from which each germ's tool comes, and the germs where the
# magnifier stops on them: the pimple, the three bacteria in the order that the magnifier meets them, and the virus,
# with the dropper's bulb and the results' Next.
lab_syringe=(-190 $tray_y)
stand_bottle=(-85 35)
lab_plunger_in_bottle=(-85 300)
slide_glass=(-194 -125)
lab_plunger_on_slide=(-193 66)
germ_stroke=220
slide=(-194 -125)
analyser=(170 -60)
joystick=(-200 -535)
joystick_push=90
germ_tool=(250 -535)
pimple=(-177 10)
bacteria=(-30 147 0 384 -74 -189)
virus=(-163 145)
dropper_bulb=(-117 410)
germ_hunt_next=(0 40)
