"""Special bubbles, each in the voice of its material."""

from assetkit.mixing import Mix
from assetkit.synth import bubble, chime, flutter, glide, harp, hiss, marimba, metal, pad, whoosh, wood
from sounds._studio import FREQUENT, boom, write


def build(out):
    write(
        out,
        {
            "chains": Mix()
            .play(metal, "B5 E6 A5 F#6 D6 A6", step=0.042, fade=0.85)
            .add(hiss(0.16, 2500, 7000), gain=0.4)
            .effect(FREQUENT),
            "ice_form": Mix()
            .play(chime, "A6 E7 B6 F#7 D7", step=0.04, fade=0.9)
            .add(flutter(hiss(0.35, 3000, 8000), 45), gain=0.6)
            .effect(FREQUENT, room=0.25),
            "slime_bubble": Mix()
            .add(glide(420, 147, 0.3, wobble=19, brightness=0.5))
            .play(bubble, "r r D4 A3", step=0.07, gain=0.6)
            .effect(-19),
            "water_form": Mix()
            .play(bubble, "D4 A4 F#4 B4 D5", step=0.06)
            .add(whoosh(300, 800, 0.4), gain=0.25)
            .effect(FREQUENT, room=0.25),
            "water_splash": Mix()
            .add(hiss(0.34, 700, 4500, attack=0.015))
            .play(bubble, "A4 r E6 B5 F#6 D6", step=0.045, gain=0.55, fade=0.88)
            .effect(FREQUENT),
            "number_bubble": Mix().play(wood, "D6 A5", step=0.11).effect(FREQUENT - 3),
            "stone_form": Mix()
            .add(flutter(hiss(0.4, 150, 1300, attack=0.12), 28))
            .play(wood, "A3 F#3 r D3+A3", step=0.08)
            .effect(-19),
            "cloud_hit": Mix()
            .add(whoosh(1100, 380, 0.36, peak=0.12))
            .add(glide(330, 220, 0.2), gain=0.35)
            .effect(FREQUENT),
            "random_mine": Mix()
            .play(bubble, "D5 B5 F#5 E6 A5 F#6", step=0.05)
            .play(chime, "A6", at=0.3, gain=0.5)
            .effect(-19),
            "paint_bomb": boom(0.2, 147)
            .add(glide(900, 220, 0.26, wobble=26), gain=0.7)
            .play(bubble, "r r A5 D5 F#5", step=0.055, gain=0.5)
            .effect(),
            "seismic_bubble": boom(0.55, 55).add(flutter(hiss(0.7, 120, 600, attack=0.05), 17), gain=0.8).effect(),
            "shield_hit": Mix().play(metal, "A4").play(wood, "A3", gain=0.7).effect(-19, room=0.2),
            "shield_smash": Mix()
            .play(metal, "D4+A4 r E6 B5 F#6 D6", step=0.05, fade=0.78)
            .add(hiss(0.25, 1200, 6000), gain=0.8)
            .effect(room=0.2),
            "black_hole": Mix()
            .add(glide(880, 73, 0.75, wobble=11, brightness=0.4))
            .add(whoosh(2000, 160, 0.7, peak=0.3), gain=0.5)
            .effect(-18, room=0.35),
            "fire_bubble": Mix()
            .add(flutter(whoosh(350, 1800, 0.45, peak=0.25), 31))
            .play(harp, "r A4 D5 A5", step=0.07, gain=0.4)
            .effect(-19),
            "turret_fire": Mix().add(glide(2350, 440, 0.26, wobble=48, brightness=0.3)).effect(FREQUENT),
            "turret_hit": Mix()
            .add(glide(587, 147, 0.2, wobble=60, brightness=0.7))
            .add(hiss(0.13, 1500, 5000), gain=0.5)
            .effect(-19),
            "wing_fly": Mix()
            .add(flutter(whoosh(450, 1000, 1.4, peak=0.2), 13))
            .play(pad, "A5:10", gain=0.12)
            .effect(FREQUENT - 2),
            "wing_land": Mix()
            .add(flutter(whoosh(900, 450, 0.16), 20), gain=0.5)
            .play(marimba, "r F#5 D5", step=0.08)
            .effect(FREQUENT),
        },
    )
