"""Special bubbles, each in the voice of its material."""

from assetkit.synth import bubble, chime, flutter, glide, harp, hiss, marimba, metal, pad, whoosh, wood
from sounds._studio import FREQUENT, RecipeBook, boom

book = RecipeBook()


@book.recipe
def chains(mix):
    mix.play(metal, "B5 E6 A5 F#6 D6 A6", step=0.042, fade=0.85)
    mix.add(hiss(0.16, 2500, 7000), gain=0.4)
    return mix.effect(FREQUENT)


@book.recipe
def ice_form(mix):
    mix.play(chime, "A6 E7 B6 F#7 D7", step=0.04, fade=0.9)
    mix.add(flutter(hiss(0.35, 3000, 8000), 45), gain=0.6)
    return mix.effect(FREQUENT, room=0.25)


@book.recipe
def slime_bubble(mix):
    mix.add(glide(420, 147, 0.3, wobble=19, brightness=0.5))
    mix.play(bubble, "r r D4 A3", step=0.07, gain=0.6)
    return mix.effect(-19)


@book.recipe
def water_form(mix):
    mix.play(bubble, "D4 A4 F#4 B4 D5", step=0.06)
    mix.add(whoosh(300, 800, 0.4), gain=0.25)
    return mix.effect(FREQUENT, room=0.25)


@book.recipe
def water_splash(mix):
    mix.add(hiss(0.34, 700, 4500, attack=0.015))
    mix.play(bubble, "A4 r E6 B5 F#6 D6", step=0.045, gain=0.55, fade=0.88)
    return mix.effect(FREQUENT)


@book.recipe
def number_bubble(mix):
    mix.play(wood, "D6 A5", step=0.11)
    return mix.effect(FREQUENT - 3)


@book.recipe
def stone_form(mix):
    mix.add(flutter(hiss(0.4, 150, 1300, attack=0.12), 28))
    mix.play(wood, "A3 F#3 r D3+A3", step=0.08)
    return mix.effect(-19)


@book.recipe
def cloud_hit(mix):
    mix.add(whoosh(1100, 380, 0.36, peak=0.12))
    mix.add(glide(330, 220, 0.2), gain=0.35)
    return mix.effect(FREQUENT)


@book.recipe
def random_mine(mix):
    mix.play(bubble, "D5 B5 F#5 E6 A5 F#6", step=0.05)
    mix.play(chime, "A6", at=0.3, gain=0.5)
    return mix.effect(-19)


@book.recipe
def paint_bomb(mix):
    boom(mix, 0.2, 147)
    mix.add(glide(900, 220, 0.26, wobble=26), gain=0.7)
    mix.play(bubble, "r r A5 D5 F#5", step=0.055, gain=0.5)
    return mix.effect()


@book.recipe
def seismic_bubble(mix):
    boom(mix, 0.55, 55)
    mix.add(flutter(hiss(0.7, 120, 600, attack=0.05), 17), gain=0.8)
    return mix.effect()


@book.recipe
def shield_hit(mix):
    mix.play(metal, "A4")
    mix.play(wood, "A3", gain=0.7)
    return mix.effect(-19, room=0.2)


@book.recipe
def shield_smash(mix):
    mix.play(metal, "D4+A4 r E6 B5 F#6 D6", step=0.05, fade=0.78)
    mix.add(hiss(0.25, 1200, 6000), gain=0.8)
    return mix.effect(room=0.2)


@book.recipe
def black_hole(mix):
    mix.add(glide(880, 73, 0.75, wobble=11, brightness=0.4))
    mix.add(whoosh(2000, 160, 0.7, peak=0.3), gain=0.5)
    return mix.effect(-18, room=0.35)


@book.recipe
def fire_bubble(mix):
    mix.add(flutter(whoosh(350, 1800, 0.45, peak=0.25), 31))
    mix.play(harp, "r A4 D5 A5", step=0.07, gain=0.4)
    return mix.effect(-19)


@book.recipe
def turret_fire(mix):
    mix.add(glide(2350, 440, 0.26, wobble=48, brightness=0.3))
    return mix.effect(FREQUENT)


@book.recipe
def turret_hit(mix):
    mix.add(glide(587, 147, 0.2, wobble=60, brightness=0.7))
    mix.add(hiss(0.13, 1500, 5000), gain=0.5)
    return mix.effect(-19)


@book.recipe
def wing_fly(mix):
    mix.add(flutter(whoosh(450, 1000, 1.4, peak=0.2), 13))
    mix.play(pad, "A5:10", gain=0.12)
    return mix.effect(FREQUENT - 2)


@book.recipe
def wing_land(mix):
    mix.add(flutter(whoosh(900, 450, 0.16), 20), gain=0.5)
    mix.play(marimba, "r F#5 D5", step=0.08)
    return mix.effect(FREQUENT)


def build(out):
    book.write(out)
