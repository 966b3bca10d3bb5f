"""Reads music written as text.

Notes are separated by spaces: `F#5` lasts one step, `F#5:3` three, `D4+A4` sounds both and `r` rests.
Where `|` divides the text into bars, they must be equally long.
"""

import re

_NOTE = re.compile(r"([A-G])([#b]?)(\d)")
_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2, "#": 1, "b": -1, "": 0}


def hertz(note):
    match = _NOTE.fullmatch(note)
    if not match:
        raise ValueError(f"'{note}' is not a note")
    letter, accidental, octave = match.groups()
    return 440 * 2 ** (int(octave) - 4 + (_SEMITONES_FROM_A[letter] + _SEMITONES_FROM_A[accidental]) / 12)


def read(score):
    """Returns (start, length, frequency) for each note, with times in steps."""
    notes, now, bar_length = [], 0, None
    for bar in score.split("|"):
        bar_start = now
        for word in bar.split():
            chord, _, steps = word.partition(":")
            length = float(steps or 1)
            notes += [(now, length, hertz(note)) for note in chord.split("+") if note != "r"]
            now += length
        bar_length = bar_length or now - bar_start
        if now - bar_start != bar_length:
            raise ValueError(f"the bar '{bar.strip()}' is not {bar_length:g} steps long")
    return notes
