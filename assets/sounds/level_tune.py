"""The tune of the map and the levels: a slow, lilting air in six-eight."""

from assetkit.synth import bass, bell, flute, harp, marimba, music_box, pad
from sounds._band import Band
from sounds._studio import write

OPENING = "F#5:2 A5 F#5 E5 D5 | B4:2 D5 F#5:3 | G5:2 F#5 E5 D5 B4 | "
QUESTION = OPENING + "E5:5 r | F#5:2 A5 B5 A5 F#5 | A5:2 F#5 C#5:3 | B4 D5 G5 F#5:2 D5 | E5:4 r A4"
ANSWER = OPENING + "E5:4 F#5 A5 | B5:2 A5 F#5:2 D5 | G5:2 B5 A5 G5 F#5 | E5:2 F#5 E5:2 C#5 | D5:5 r"
QUESTION_CHORDS = "D Bm G A D F#m G A"
ANSWER_CHORDS = "D Bm G A Bm G A D"
COUNTER_MELODY = "A4:6 | F#4:3 B4:3 | B4:3 G4:3 | A4:3 C#5:3 | D5:3 B4:3 | B4:3 D5:3 | C#5:3 A4:3 | F#4:5 r"
BRIDGE = (
    "B5:3 D6:2 B5 | A5:3 E5:2 G5 | F#5:2 A5 C#6:2 A5 | B5:4 A5 F#5 | "
    "G5:2 B5 G5 F#5 E5 | D5:2 G5 B5:3 | A5:3 D5:2 E5 | E5:3 C#5:2 r"
)
INTERLUDE = "r:3 F#5 D5 B4 | D5:6 | r:3 A5 F#5 D5 | E5:6 | r:3 B5 F#5 D5 | G5:3 B4:3 | E5:2 G5 B5:2 G5 | A5:3 E5:3"

RIPPLE = "{1} {2} {3} {4} {3} {2}"
SWAY = "{1}:2 {3} {5}:2 {4}"


def section(band, chords, figure):
    return (
        band.section(chords)
        .backing(harp, figure, 0.34, -0.35)
        .backing(pad, "{2}+{3}+{4}:6", 0.075, 0.25)
        .backing(bass, "{0}:5", 0.3)
    )


def build(out):
    band = Band(step=0.32, bar=6)
    section(band, QUESTION_CHORDS, RIPPLE).melody(music_box, QUESTION, 0.42, 0.15)
    section(band, ANSWER_CHORDS, RIPPLE).melody(flute, ANSWER, 0.26, 0.1)
    section(band, "G A F#m Bm Em G Asus A", RIPPLE).melody(flute, BRIDGE, 0.22, 0.1).backing(
        bell, "{5}:3 {4}:3", 0.13, 0.5
    )
    section(band, "Bm G D A Bm G Em A", SWAY).melody(marimba, INTERLUDE, 0.45, 0.25)
    section(band, QUESTION_CHORDS, SWAY).melody(flute, QUESTION, 0.24).backing(
        marimba, "r {4} {5} r {4} {5}", 0.13, 0.5
    )
    section(band, ANSWER_CHORDS, RIPPLE).melody(music_box, ANSWER, 0.4, 0.25).melody(flute, COUNTER_MELODY, 0.14, -0.15)
    write(out, {"BubblesMainTheme110514": band.loop()})
