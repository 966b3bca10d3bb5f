"""Boosts: a lantern lights (_a), its boost is loaded (_l) and goes off (_f)."""

from assetkit.synth import bell, bubble, chime, flutter, glide, harp, hiss, marimba, whoosh
from sounds._studio import REWARD, RecipeBook, boom

book = RecipeBook()


@book.recipe
def bomb_a(mix):
    mix.play(bubble, "D5 F#5 A5 D6", step=0.07)
    mix.play(bell, "A5+D6", at=0.28, gain=0.5)
    return mix.effect(room=0.25)


@book.recipe
def bomb_l(mix):
    mix.play(marimba, "D4 A4", step=0.09)
    mix.add(flutter(hiss(0.55, 2500, 6500, attack=0.1), 37), at=0.1, gain=0.4)
    return mix.effect(-19)


@book.recipe
def bomb_f(mix):
    boom(mix, 0.45, 73)
    mix.play(chime, "A6 F#6 D7 B6 E7", step=0.07, at=0.12, gain=0.16, fade=0.85)
    return mix.effect(REWARD, room=0.25)


@book.recipe
def fireball_a(mix):
    mix.add(whoosh(300, 2200, 0.45, peak=0.7), gain=0.7)
    mix.play(harp, "A3 D4 A4 D5", step=0.08)
    mix.play(bell, "D5+A5", at=0.32, gain=0.6)
    return mix.effect(room=0.25)


@book.recipe
def fireball_l(mix):
    mix.add(flutter(whoosh(200, 1100, 0.6, peak=0.3), 24))
    mix.add(glide(110, 294, 0.5, brightness=0.5), gain=0.5)
    return mix.effect(-19)


@book.recipe
def fireball_f(mix):
    mix.add(flutter(whoosh(1900, 240, 0.95, peak=0.1), 33))
    mix.add(hiss(0.9, 100, 600, attack=0.03), gain=0.7)
    mix.add(glide(440, 110, 0.6, brightness=0.4), gain=0.45)
    return mix.effect(REWARD, room=0.2)


@book.recipe
def Explosion(mix):
    boom(mix, 0.85, 49)
    mix.play(bell, "D4+A4+E5", at=0.03, gain=0.12)
    return mix.effect(REWARD, room=0.35)


def build(out):
    book.write(out)
