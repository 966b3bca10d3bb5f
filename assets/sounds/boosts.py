"""Boosts: a lantern lights (_a), its boost is loaded (_l) and goes off (_f)."""

from assetkit.mixing import Mix
from assetkit.synth import bell, bubble, chime, flutter, glide, harp, hiss, marimba, whoosh
from sounds._studio import REWARD, boom, write


def build(out):
    write(
        out,
        {
            "bomb_a": Mix()
            .play(bubble, "D5 F#5 A5 D6", step=0.07)
            .play(bell, "A5+D6", at=0.28, gain=0.5)
            .effect(room=0.25),
            "bomb_l": Mix()
            .play(marimba, "D4 A4", step=0.09)
            .add(flutter(hiss(0.55, 2500, 6500, attack=0.1), 37), at=0.1, gain=0.4)
            .effect(-19),
            "bomb_f": boom(0.45, 73)
            .play(chime, "A6 F#6 D7 B6 E7", step=0.07, at=0.12, gain=0.16, fade=0.85)
            .effect(REWARD, room=0.25),
            "fireball_a": Mix()
            .add(whoosh(300, 2200, 0.45, peak=0.7), gain=0.7)
            .play(harp, "A3 D4 A4 D5", step=0.08)
            .play(bell, "D5+A5", at=0.32, gain=0.6)
            .effect(room=0.25),
            "fireball_l": Mix()
            .add(flutter(whoosh(200, 1100, 0.6, peak=0.3), 24))
            .add(glide(110, 294, 0.5, brightness=0.5), gain=0.5)
            .effect(-19),
            "fireball_f": Mix()
            .add(flutter(whoosh(1900, 240, 0.95, peak=0.1), 33))
            .add(hiss(0.9, 100, 600, attack=0.03), gain=0.7)
            .add(glide(440, 110, 0.6, brightness=0.4), gain=0.45)
            .effect(REWARD, room=0.2),
            "Explosion": boom(0.85, 49).play(bell, "D4+A4+E5", at=0.03, gain=0.12).effect(REWARD, room=0.35),
        },
    )
