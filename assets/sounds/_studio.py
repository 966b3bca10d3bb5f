"""What the recipes share. Everything is in D major, so that effects agree with the music and with each other."""

from assetkit.mixing import Mix
from assetkit.synth import glide, hiss

# Loudness in dB: the more often a sound is heard, the softer it is.
FREQUENT = -21
REWARD = -15.5

PENTATONIC = "D5 E5 F#5 A5 B5 D6 E6 F#6".split()


def write(out, sounds):
    for name, sound in sounds.items():
        out.data(f"sounds_ogg/{name}.ogg", sound)


def boom(seconds, depth):
    """A round, soft explosion that falls to the frequency `depth`."""
    return (
        Mix()
        .add(glide(depth * 3.2, depth, seconds, brightness=0.5))
        .add(hiss(seconds * 1.2, 90, 900), gain=0.9)
        .add(hiss(0.14, 700, 3500), gain=0.4)
    )
