"""Shooting, landing and popping: the sounds of every turn."""

from assetkit.mixing import Mix
from assetkit.notation import hertz
from assetkit.synth import bell, bubble, glide, harp, hiss, marimba, whoosh, wood
from sounds._studio import FREQUENT, PENTATONIC, RecipeBook, write

book = RecipeBook()


def shot(note, seconds):
    pitch = hertz(note)
    return (
        Mix()
        .add(glide(pitch / 2, pitch, seconds))
        .play(marimba, note, gain=0.2)
        .add(whoosh(pitch * 2, pitch * 6, seconds * 1.3, peak=0.2), gain=0.5)
        .effect(FREQUENT)
    )


def pop(note):
    """Soft enough that all seven can sound together, as they do when a large group goes."""
    return (
        Mix()
        .play(bubble, note)
        .add(hiss(0.018, 1500, 5000), gain=0.3)
        .play(marimba, note, at=0.025, gain=0.3)
        .effect(FREQUENT - 1)
    )


@book.recipe
def connect(mix):
    mix.play(wood, "A4")
    mix.add(glide(420, 294, 0.09), gain=0.8)
    return mix.effect(FREQUENT - 1)


@book.recipe
def switch(mix):
    mix.play(bubble, "A4 D5", step=0.08)
    mix.add(whoosh(600, 1500, 0.2), gain=0.35)
    return mix.effect(FREQUENT)


@book.recipe
def Combo(mix):
    mix.play(marimba, "D6 B5 A5 F#5 E5 D5", step=0.05, fade=0.93)
    mix.play(harp, "D4+A4", gain=0.4)
    return mix.effect(-20, room=0.2)


def build(out):
    write(out, {f"shoot{i}": shot(note, 0.17) for i, note in enumerate(("D4", "E4", "F#4"), 1)})
    write(out, {f"short_shoot{i}": shot(note, 0.08) for i, note in enumerate(("A4", "B4", "D5"), 1)})
    write(out, {f"pop{i}": pop(note) for i, note in enumerate(PENTATONIC[:7], 1)})
    write(out, {f"bell{i}": Mix().play(bell, note).effect(FREQUENT) for i, note in enumerate(PENTATONIC, 1)})
    book.write(out)
