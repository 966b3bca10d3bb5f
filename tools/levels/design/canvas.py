"""A board while it is being drawn."""

from dataclasses import dataclass
from functools import cache

from .hexes import AXIS, COLOURS, DARK, HOLE, LAST_X, RANDOM, STONE, Layers, bit, neighbours, spots
from .motifs import shelf

# A motif with less than this share of dark bubbles or holes can do without them.
TRIMMING = 0.2


@dataclass(frozen=True)
class Materials:
    """What a board is made of, besides colours."""

    rows: int
    first_row: int  # Rows above it are left to the random fill.
    holes: bool
    dark: bool
    stones: bool
    full: bool  # Nothing is left to the random fill.

    def suit(self, motif):
        return (
            motif.height <= self.rows - self.first_row
            and (self.holes or motif.share(HOLE) < TRIMMING / 2)
            and (self.dark or self.stones or motif.share(DARK) < TRIMMING)
        )


@cache
def _suitable(kind, reach, materials):
    narrow = [motif for motif in shelf(kind) if motif.reach <= reach]
    return [motif for motif in narrow if materials.suit(motif)] or narrow


class Canvas:
    def __init__(self, materials, scheme, rng):
        self.materials = materials
        self.rows = materials.rows
        self.first_row = materials.first_row
        self.scheme = scheme
        self.rng = rng
        self.axis = rng.choice((AXIS, AXIS + 1))
        self.cells = {}
        self.keys = []
        self.flaws = 0  # Cells that were cut off, had to give way, or run into another figure.
        self._blockers = {}

    def suitable(self, kind, reach=AXIS):
        return _suitable(kind, reach, self.materials)

    def pick(self, kind, reach=AXIS):
        """Any motif of a shelf that suits the board, in the board's colours."""
        motif = self.rng.choice(self.suitable(kind, reach))
        return motif.painted(self.scheme, self.rng.randrange(len(self.scheme)))

    def holds(self, spot):
        return self.first_row <= spot[0] < self.rows and 0 <= spot[1] <= LAST_X

    def is_free(self, motif, top, x, air=False):
        """Whether the motif would lie whole on untouched cells; with `air`, also beside none that are drawn."""
        taken = [(top + row, x + across) for row, across in motif.cells]
        around = [near for spot in taken for near in neighbours(spot)] if air else taken
        return all(map(self.holds, taken)) and not any(spot in self.cells for spot in around)

    def put(self, motif, top, x):
        """Draws behind what is there already, half a bubble nearer the axis if that is where the grid is."""
        if (top + x + motif.parity) % 2:
            x += 1 if x < self.axis else -1
        placed = {(top + row, x + across): symbol for (row, across), symbol in motif.cells.items()}
        self.flaws += sum(self._runs_into_another(*cell) for cell in placed.items()) / 2
        for spot, symbol in placed.items():
            if not self.holds(spot) or spot in self.cells:
                self.flaws += 1
            else:
                self.paint(spot, symbol, motif.name)
        self.keys += [(top + row, x + across) for row, across in motif.keys]

    def _runs_into_another(self, spot, symbol):
        return symbol in COLOURS and symbol in map(self.cells.get, neighbours(spot))

    def paint(self, spot, symbol, owner):
        if symbol == DARK:
            symbol = self._blockers.setdefault(owner, self._choose_blocker())
        if symbol != RANDOM and (symbol != HOLE or self.materials.holes):
            self.cells[spot] = symbol

    def _choose_blocker(self):
        blockers = [DARK] * self.materials.dark + [STONE] * self.materials.stones
        return self.rng.choice(blockers or [RANDOM, self.scheme[-1]])

    def free_spots(self):
        return [spot for spot in spots(self.rows) if self.holds(spot) and spot not in self.cells]

    def trim_odd_edge(self):
        """Empties the cells that have no mirror image wherever they would stick out beside a hole."""
        for row, x in self.free_spots():
            inner = x + (1 if x < self.axis else -1)
            beside = [self.cells.get((near, inner)) for near in (row - 1, row + 1)]
            if abs(x - self.axis) > AXIS and (HOLE in beside or self.materials.full and self.materials.holes):
                self.cells[row, x] = HOLE

    def drop_loose(self):
        if loose := Layers(self.rows, self.cells).loose():
            for spot in spots(self.rows):
                if bit(spot) & loose:
                    self.flaws += 3 * (spot in self.cells)
                    self.cells[spot] = HOLE
