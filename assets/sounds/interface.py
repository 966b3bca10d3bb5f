"""Buttons, popups and the shop."""

from assetkit.synth import bell, bubble, chime, glide, harp, marimba, metal, whoosh, wood
from sounds._studio import FREQUENT, REWARD, RecipeBook

book = RecipeBook()

SWISH = -24


@book.recipe
def button(mix):
    mix.play(bubble, "A5")
    mix.play(marimba, "A5", gain=0.6)
    return mix.effect(FREQUENT)


@book.recipe
def button_x(mix):
    mix.add(glide(740, 440, 0.1))
    mix.play(wood, "A4", gain=0.6)
    return mix.effect(FREQUENT)


@book.recipe
def next_b(mix):
    mix.play(marimba, "D5 A5", step=0.055)
    return mix.effect(FREQUENT)


@book.recipe
def close_b(mix):
    mix.play(marimba, "A5 D5", step=0.06)
    return mix.effect(FREQUENT)


@book.recipe
def slide_b(mix):
    mix.play(wood, "D5 A5", step=0.07)
    mix.add(whoosh(900, 1800, 0.1), gain=0.25)
    return mix.effect(FREQUENT)


@book.recipe
def start_b(mix):
    mix.play(marimba, "D5 F#5 A5", step=0.06)
    mix.play(bell, "D6", at=0.18, gain=0.7)
    return mix.effect(room=0.2)


@book.recipe
def buy_b(mix):
    mix.play(metal, "A5", gain=0.5)
    mix.play(chime, "A6 D7", step=0.08, at=0.05)
    mix.play(bell, "D6", at=0.13, gain=0.6)
    return mix.effect()


@book.recipe
def recive_coins(mix):
    mix.play(chime, "D6 A6 F#6 B6 A6 D7 B6 E7 D7 F#7", step=0.065, pan=-0.3, fade=0.95)
    mix.play(metal, "A6 B6 r D7 A6 r E7 D7", step=0.08, at=0.03, gain=0.3, pan=0.4)
    mix.play(harp, "D4+A4+F#5", gain=0.5)
    return mix.effect(REWARD, room=0.25)


@book.recipe
def handle(mix):
    mix.play(wood, "D4 E4 F#4 A4 B4 r D3+A3", step=0.055)
    mix.play(metal, "D4", at=0.33, gain=0.5)
    return mix.effect()


@book.recipe
def swish_in(mix):
    mix.add(whoosh(350, 1700, 0.34, peak=0.6))
    mix.play(harp, "r r A4 D5", step=0.06, gain=0.25)
    return mix.effect(SWISH)


@book.recipe
def swish_out(mix):
    mix.add(whoosh(1600, 320, 0.32, peak=0.3))
    mix.play(harp, "D5 A4", step=0.06, gain=0.2)
    return mix.effect(SWISH)


@book.recipe
def small_swish_in(mix):
    mix.add(whoosh(800, 2400, 0.17, peak=0.6))
    return mix.effect(SWISH)


@book.recipe
def small_swish_out(mix):
    mix.add(whoosh(2300, 750, 0.17, peak=0.3))
    return mix.effect(SWISH)


def build(out):
    book.write(out)
