"""Turns a row of chord names into an accompaniment."""

from assetkit.mixing import Mix

# The bass note, then five notes from low to high, placed so that one chord leads smoothly to the next.
VOICINGS = {
    "D": "D2 D3 A3 D4 F#4 A4",
    "Em": "E2 E3 B3 E4 G4 B4",
    "F#m": "F#2 F#3 A3 C#4 F#4 A4",
    "G": "G2 G3 B3 D4 G4 B4",
    "A": "A2 E3 A3 C#4 E4 A4",
    "Asus": "A2 E3 A3 D4 E4 A4",
    "Bm": "B2 F#3 B3 D4 F#4 B4",
}


class Band:
    """Plays a tune section by section. `step` is in seconds and `bar` in steps."""

    def __init__(self, step, bar):
        self._mix = Mix()
        self._step = step
        self._bar = bar
        self._start = 0
        self._end = 0
        self._chords = []

    def section(self, chords):
        """Starts the next section, with one chord to the bar."""
        self._chords = chords.split()
        self._start = self._end
        self._end += len(self._chords) * self._bar * self._step
        return self

    def melody(self, instrument, score, gain, pan=0):
        self._mix.play(instrument, score, self._step, self._start, gain, pan)
        return self

    def backing(self, instrument, figure, gain, pan=0):
        """Plays `figure` in every bar; {0} to {5} in it stand for the notes of the bar's chord."""
        for index, chord in enumerate(self._chords):
            at = self._start + index * self._bar * self._step
            # Leaning on the start of the bar gives the figure a pulse.
            self._mix.play(instrument, figure.format(*VOICINGS[chord].split()), self._step, at, gain, pan, fade=0.95)
        return self

    def loop(self):
        return self._mix.loop(self._end)
