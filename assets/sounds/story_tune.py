"""The tune of the comic: a music-box waltz in the minor."""

from assetkit.synth import bass, flute, harp, music_box, pad
from sounds._band import Band
from sounds._studio import write

ONCE = "B4 D5 F#5 | G5:2 D5 | F#5 E5 D5 | C#5:2 A4 | B4 D5 F#5 | B5:2 G5 | A5 F#5 C#5 | F#5:3"
UPON = "G5 B5 D6 | A5:2 F#5 | G5 F#5 E5 | F#5:2 D5 | E5 G5 B5 | D5:2 B4 | C#5 A4 C#5 | B4:3"


def section(band, chords):
    return (
        band.section(chords)
        .backing(harp, "{1} {2}+{4} {3}+{4}", 0.26, -0.3)
        .backing(pad, "{2}+{3}:3", 0.09, 0.3)
        .backing(bass, "{0}:3", 0.26)
    )


def build(out):
    band = Band(step=0.62, bar=3)
    section(band, "Bm G D A Bm Em F#m F#m").melody(music_box, ONCE, 0.45)
    section(band, "G D Em Bm Em G F#m Bm").melody(music_box, UPON, 0.35, 0.2).melody(flute, UPON, 0.12, -0.1)
    write(out, {"ComicsBackground": band.loop()})
