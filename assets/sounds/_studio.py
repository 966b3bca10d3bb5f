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


class RecipeBook:
    """Collects functions that fill an empty mix and return its sound; each sound is named after its function."""

    def __init__(self):
        self._recipes = []

    def recipe(self, function):
        self._recipes.append(function)

    def write(self, out):
        write(out, {recipe.__name__: recipe(Mix()) for recipe in self._recipes})


def boom(mix, seconds, depth):
    """A round, soft explosion that falls to the frequency `depth`."""
    mix.add(glide(depth * 3.2, depth, seconds, brightness=0.5))
    mix.add(hiss(seconds * 1.2, 90, 900), gain=0.9)
    mix.add(hiss(0.14, 700, 3500), gain=0.4)
