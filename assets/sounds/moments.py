"""The turning points of a level: its start, keys and stars, warnings, and its end."""

from assetkit.mixing import Mix
from assetkit.synth import bass, bell, bubble, chime, flute, flutter, harp, marimba, metal, music_box, pad, whoosh, wood
from sounds._studio import REWARD, RecipeBook, write

book = RecipeBook()

RISING_CHORDS = ("D5 F#5 A5", "F#5 A5 D6", "A5 D6 F#6")


def result_star(chord):
    top = chord.split()[-1]
    return (
        Mix()
        .play(bell, chord.replace(" ", "+"), gain=0.5)
        .play(marimba, top)
        .play(chime, "A6 D7 F#7", step=0.05, at=0.06, gain=0.2)
        .effect(REWARD, room=0.3)
    )


def score_star(chord):
    return (
        Mix()
        .play(harp, "D4 A4", step=0.06, gain=0.6)
        .play(bell, chord, step=0.09, at=0.12)
        .add(whoosh(2000, 6000, 0.6), gain=0.12)
        .effect(room=0.3)
    )


def rescue(tune):
    return Mix().play(metal, "D6", gain=0.35).play(music_box, tune, step=0.075, at=0.04).effect(-20, room=0.25)


@book.recipe
def in_game_start(mix):
    mix.play(harp, "D4 F#4 A4 B4 D5 F#5 A5", step=0.055)
    mix.play(bell, "A5+D6", at=0.42, gain=0.5)
    return mix.effect(room=0.3)


@book.recipe
def mine_hit(mix):
    mix.play(chime, "A6+D7")
    mix.play(wood, "D6", gain=0.6)
    return mix.effect(-20, room=0.2)


@book.recipe
def bubble_drop(mix):
    mix.play(bubble, "D5 E5 F#5 A5 B5 D6", step=0.04)
    mix.play(bell, "r:6 F#5+A5:3 A5+D6", step=0.045, gain=0.5)
    return mix.effect(REWARD, room=0.25)


@book.recipe
def low_moves(mix):
    mix.play(marimba, "B5 F#5 r B5 F#5", step=0.13)
    mix.play(bass, "B2:2 r B2:2", step=0.13, gain=0.35)
    return mix.effect()


@book.recipe
def add_moves(mix):
    mix.play(bubble, "D4 F#4 A4 B4 D5 E5 F#5 A5 B5 D6", step=0.045)
    mix.play(bell, "D6", at=0.45, gain=0.6)
    return mix.effect(room=0.2)


@book.recipe
def bubble_shake(mix):
    mix.play(wood, "B4 A4 B4 F#4 A4 E4 F#4 D4", step=0.055, fade=0.92)
    mix.add(flutter(whoosh(900, 400, 0.5), 18), gain=0.3)
    return mix.effect(-20)


@book.recipe
def bubble_clear(mix):
    mix.play(marimba, "A4 D5 F#5 A5:2 F#5 A5:2 D6", step=0.095)
    mix.play(bell, "D5+F#5+A5+D6", at=0.76, gain=0.4)
    mix.play(harp, "D3+A3:3 G3+D4+B4:3 A3+E4:2 D3+A3+F#4", step=0.095, gain=0.5, pan=-0.3)
    mix.play(chime, "D6 F#6 A6 D7 F#7", step=0.06, at=0.85, gain=0.2, pan=0.4)
    return mix.effect(REWARD, room=0.3)


@book.recipe
def lose(mix):
    mix.play(flute, "F#5 E5 D5 B4:4", step=0.2)
    mix.play(harp, "G3+D4:3 B2+F#3+D4", step=0.2, gain=0.6)
    return mix.effect(-18, room=0.35)


@book.recipe
def Win(mix):
    step = 0.16
    mix.play(flute, "A4 D5 F#5 A5:3 | B5 A5 G5 B5:3 | A5 B5 C#6 E6:2 C#6 | D6:6", step, gain=0.6)
    mix.play(bell, "D5+F#5:6 | D5+G5:6 | E5+A5:6 | F#5+A5+D6:6", step, gain=0.3, pan=0.3)
    mix.play(
        harp, "D3 A3 D4 F#4 A4 D5 | G3 B3 D4 G4 B4 D5 | A3 C#4 E4 A4 C#5 E5 | D4+F#4+A4:6", step, gain=0.45, pan=-0.3
    )
    mix.play(bass, "D2:6 G2:6 A2:6 D2:8", step, gain=0.5)
    return mix.effect(room=0.4)


@book.recipe
def Lost(mix):
    step = 0.3
    mix.play(music_box, "F#5 E5 D5 B4:2 C#5 A4 B4:4", step)
    mix.play(pad, "G3+B3+D4:5 F#3+A3+C#4:2 F#3+B3+D4:4", step, gain=0.25)
    mix.play(bass, "G2:5 F#2:2 B1:4", step, gain=0.4)
    return mix.effect(-19, room=0.4)


def build(out):
    for i, chord in enumerate(RISING_CHORDS, 1):
        write(out, {f"star{i}": result_star(chord), f"star_mid{i}": score_star(chord)})
    write(out, {f"rescue{i}": rescue(tune) for i, tune in enumerate(("A5 D6 F#6", "B5 D6 A6", "F#5 B5 E6"), 1)})
    book.write(out)
