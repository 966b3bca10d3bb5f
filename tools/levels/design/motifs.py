"""The drawings of library/.

A drawing is its name and a colon, then its rows, staggered as on the board. The letters b, p, c, y, g and r are dark
blue, pink, light blue, yellow, green and red; x is dark, o a hole, and a dot leaves the cell as it is. A capital, or a
star in place of a dot, marks a good place for a key.
"""

from collections import Counter
from dataclasses import dataclass, replace
from functools import cache, cached_property
from pathlib import Path

from .hexes import COLOURS, DARK, HOLE

LIBRARY = Path(__file__).with_name("library")
INKS = dict(zip("bpcygr", COLOURS), x=DARK, o=HOLE)


@dataclass(frozen=True, eq=False)
class Motif:
    name: str
    height: int
    cells: dict  # From (row, half bubbles right of the middle) to a grid symbol.
    keys: tuple

    @cached_property
    def reach(self):
        """Half bubbles from the middle to the farthest cell."""
        return max((abs(x) for _, x in self.cells), default=0)

    @cached_property
    def parity(self):
        """The motif lies on the grid where its top row and its middle add up to this, modulo two."""
        return sum(next(iter(self.cells), ())) % 2

    @cached_property
    def colours(self):
        """The commonest first."""
        return [symbol for symbol, _ in Counter(self.cells.values()).most_common() if symbol in COLOURS]

    def share(self, symbol):
        return list(self.cells.values()).count(symbol) / len(self.cells)

    def moved(self, move):
        cells = {move(*spot): symbol for spot, symbol in self.cells.items()}
        return replace(self, cells=cells, keys=tuple(move(*key) for key in self.keys))

    def mirrored(self):
        return self.moved(lambda row, x: (row, -x))

    def flipped(self):
        return self.moved(lambda row, x: (self.height - 1 - row, x))

    def painted(self, scheme, turn=0):
        """In the colours of `scheme`, starting from its entry `turn`."""
        paints = {colour: scheme[(index + turn) % len(scheme)] for index, colour in enumerate(self.colours)}
        return replace(self, cells={spot: paints.get(symbol, symbol) for spot, symbol in self.cells.items()})


def parse_motif(name, lines):
    marks = {(row, x): mark for row, line in enumerate(lines) for x, mark in enumerate(line) if mark != " "}
    if len({sum(spot) % 2 for spot in marks}) != 1:
        raise ValueError(f"the rows of '{name}' are not staggered")
    drawn = [x for (_, x), mark in marks.items() if mark != "."]
    middle = (min(drawn) + max(drawn)) // 2
    marks = {(row, x - middle): mark for (row, x), mark in marks.items()}
    cells = {spot: INKS[mark.lower()] for spot, mark in marks.items() if mark not in ".*"}
    return Motif(name, len(lines), cells, tuple(spot for spot, mark in marks.items() if mark.isupper() or mark == "*"))


@cache
def shelf(kind):
    """The motifs of one file of the library."""
    _comment, *drawings = (LIBRARY / f"{kind}.txt").read_text().split("\n\n")
    return [parse_motif(name.rstrip(":"), lines) for name, *lines in map(str.splitlines, drawings)]
