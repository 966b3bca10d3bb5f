"""Buttons, popups and the shop."""

from assetkit.mixing import Mix
from assetkit.synth import bell, bubble, chime, glide, harp, marimba, metal, whoosh, wood
from sounds._studio import FREQUENT, REWARD, write

SWISH = -24


def build(out):
    write(
        out,
        {
            "button": Mix().play(bubble, "A5").play(marimba, "A5", gain=0.6).effect(FREQUENT),
            "button_x": Mix().add(glide(740, 440, 0.1)).play(wood, "A4", gain=0.6).effect(FREQUENT),
            "next_b": Mix().play(marimba, "D5 A5", step=0.055).effect(FREQUENT),
            "close_b": Mix().play(marimba, "A5 D5", step=0.06).effect(FREQUENT),
            "slide_b": Mix().play(wood, "D5 A5", step=0.07).add(whoosh(900, 1800, 0.1), gain=0.25).effect(FREQUENT),
            "start_b": Mix().play(marimba, "D5 F#5 A5", step=0.06).play(bell, "D6", at=0.18, gain=0.7).effect(room=0.2),
            "buy_b": Mix()
            .play(metal, "A5", gain=0.5)
            .play(chime, "A6 D7", step=0.08, at=0.05)
            .play(bell, "D6", at=0.13, gain=0.6)
            .effect(),
            "recive_coins": Mix()
            .play(chime, "D6 A6 F#6 B6 A6 D7 B6 E7 D7 F#7", step=0.065, pan=-0.3, fade=0.95)
            .play(metal, "A6 B6 r D7 A6 r E7 D7", step=0.08, at=0.03, gain=0.3, pan=0.4)
            .play(harp, "D4+A4+F#5", gain=0.5)
            .effect(REWARD, room=0.25),
            "handle": Mix()
            .play(wood, "D4 E4 F#4 A4 B4 r D3+A3", step=0.055)
            .play(metal, "D4", at=0.33, gain=0.5)
            .effect(),
            "swish_in": Mix()
            .add(whoosh(350, 1700, 0.34, peak=0.6))
            .play(harp, "r r A4 D5", step=0.06, gain=0.25)
            .effect(SWISH),
            "swish_out": Mix()
            .add(whoosh(1600, 320, 0.32, peak=0.3))
            .play(harp, "D5 A4", step=0.06, gain=0.2)
            .effect(SWISH),
            "small_swish_in": Mix().add(whoosh(800, 2400, 0.17, peak=0.6)).effect(SWISH),
            "small_swish_out": Mix().add(whoosh(2300, 750, 0.17, peak=0.3)).effect(SWISH),
        },
    )
