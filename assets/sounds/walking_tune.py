"""The main tune: an easy walk over the moor."""

from assetkit.synth import bass, flute, harp, marimba, music_box, pad, shaker
from sounds._band import Band
from sounds._studio import write

VERSE_CHORDS = "D G Bm A D G A D"
VERSE = (
    "A4 D5 r F#5 A5:2 F#5 D5 | G5 B5 r G5 D5:2 E5 G5 | F#5:2 D5 B4 r D5 F#5:2 | E5:3 C#5 A4:2 r:2 | "
    "A4 D5 r F#5 A5:2 B5 A5 | G5 B5 r D6 B5:2 G5:2 | A5:2 E5 F#5 G5 F#5 E5:2 | D5:6 r:2"
)
CHORUS = (
    "F#5:3 B5:3 A5:2 | A5:3 F#5:3 C#5:2 | D5:2 G5:2 B5:3 A5 | F#5:6 r:2 | "
    "G5:3 B5:3 G5:2 | F#5:3 D5:3 B4:2 | D5:2 E5:2 G5:2 B5:2 | A5:6 r:2"
)


def section(band, chords):
    band.section(chords).backing(bass, "{0}:2 r {0} {1}:2 {0}:2", 0.32).backing(pad, "{2}+{3}+{4}:8", 0.06, 0.25)
    return band.backing(harp, "{1} {3} {2}+{4} {3} {5} {3} {2}+{4} {3}", 0.25, -0.35)


def build(out):
    band = Band(step=0.3, bar=8)
    section(band, VERSE_CHORDS).melody(marimba, VERSE, 0.55, 0.15)
    section(band, "Bm F#m G D Em Bm G A").melody(flute, CHORUS, 0.24).backing(shaker, "r:2 A5:4 A5:2", 0.05, 0.5)
    section(band, VERSE_CHORDS).melody(music_box, VERSE, 0.38, 0.15).backing(shaker, "r:2 A5 D6 r:2 A5 D6", 0.05, 0.5)
    write(out, {"master_background": band.loop()})
