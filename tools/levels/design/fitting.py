"""Makes a board that meets a brief: takes the nearest of many drafts, and retouches as few of its cells as it can."""

import math
import random
from dataclasses import dataclass, replace

from level_text import COLUMNS

from .arrangements import SUBJECTS, finish, lacework, nests, pendant, stripes, subjects
from .canvas import Canvas, Materials
from .composer import grid_of
from .hexes import DARK, HOLE, LAST_X, RANDOM, STONE, Layers, bit, row_bits, spots, touching

DRAFTS = 1000
STEPS = 3500
RESTARTS = 12
# The fewest rows that every arrangement can work with.
LEAST_ROWS = 7


@dataclass
class _Orbit:
    """Cells that are tied together, so that the symbol of the first decides them all."""

    first: tuple
    choices: dict  # From the first cell's symbol to the symbols of all, by spot.


def _find_orbits(brief):
    links = {spot: [] for spot in brief.allowed}
    for spot, image, table in brief.ties:
        if brief.untied.isdisjoint((spot, image)):
            links[spot].append((image, table))
            links[image].append((spot, {new: old for old, new in table.items()}))
    orbits, seen = [], set()
    for first in brief.allowed:
        if first not in seen:
            spreads = {symbol: _spread(links, first, symbol) for symbol in brief.allowed[first]}
            choices = {s: cells for s, cells in spreads.items() if all(cells[at] in brief.allowed[at] for at in cells)}
            if not choices:
                raise ValueError(f"the rules for the cell at {first} contradict each other")
            orbits.append(_Orbit(first, choices))
            seen.update(next(iter(choices.values())))
    return orbits


def _spread(links, first, symbol):
    cells, waiting = {first: symbol}, [first]
    for spot in waiting:
        for image, table in links[spot]:
            if image not in cells:
                cells[image] = table.get(cells[spot], cells[spot])
                waiting.append(image)
    return cells


class _Fitter:
    def __init__(self, brief, rng):
        self.brief = brief
        self.rng = rng
        self.orbits = _find_orbits(brief)
        self.free = [orbit for orbit in self.orbits if len(orbit.choices) > 1]
        may_be_fixed = {at for o in self.orbits for cells in o.choices.values() for at in cells if cells[at] != RANDOM}
        may_be_random = {at for o in self.orbits for cells in o.choices.values() for at in cells if cells[at] == RANDOM}
        self.first_row = min(may_be_fixed)[0]
        self.used_rows = {row_bits(row) for row, _ in may_be_fixed}
        self.gapped_rows = {row_bits(row) for row, _ in may_be_random} if "gapped" in brief.words else ()
        self.edge = sum(bit((row, LAST_X)) for row in range(1, brief.rows, 2)) if "edge" in brief.words else 0
        self.dolls = sum(map(bit, brief.dolls))

    def fit(self, styles):
        starts = [self._from_sketch()] * RESTARTS if self.brief.sketch else self._best_drafts(styles)
        for start in starts:
            if (picks := self._retouch(start)) is not None:
                return self._cells(picks)
        raise ValueError("no board meets the brief")

    def _cells(self, picks):
        return {at: symbol for orbit in self.orbits for at, symbol in orbit.choices[picks[orbit.first]].items()}

    def _nearest_picks(self, cells):
        def nearest(orbit):
            wanted = cells.get(orbit.first, RANDOM)
            return next(symbol for symbol in (wanted, RANDOM, *orbit.choices) if symbol in orbit.choices)

        return {orbit.first: nearest(orbit) for orbit in self.orbits}

    def _from_sketch(self):
        sketch = self.brief.sketch
        return self._nearest_picks({(row, x): sketch[row % len(sketch)][x // 2] for row, x in spots(self.brief.rows)})

    def _best_drafts(self, styles):
        counts, rows = self.brief.counts, max([LEAST_ROWS, *(orbit.first[0] + 1 for orbit in self.free)])
        full = sum(counts.values()) == self.brief.rows * COLUMNS
        materials = Materials(rows, self.first_row, counts[HOLE] > 0, counts[DARK] > 0, counts[STONE] > 0, full)
        rated = []
        for _ in range(DRAFTS):
            canvas = self._draw(materials, self.rng.choice((lacework, pendant, stripes) if full else styles))
            picks = self._nearest_picks(canvas.cells)
            cells = self._cells(picks)
            layers = Layers(self.brief.rows, cells)
            overruled = sum(cells[spot] != symbol for spot, symbol in canvas.cells.items())
            rated.append((self._breaches(layers) + self._blemishes(layers) / 2 + overruled + canvas.flaws / 3, picks))
        return [picks for _, picks in sorted(rated, key=lambda entry: entry[0])[:RESTARTS]]

    def _draw(self, materials, arrangement):
        scheme = self.rng.sample(self.brief.inks, len(self.brief.inks)) or [RANDOM]
        canvas = Canvas(materials, scheme, self.rng)
        if arrangement is nests:
            nests(canvas, canvas.pick("emblems"), self.brief.dolls)
        elif SUBJECTS[arrangement] == "fields":
            arrangement(canvas, self.rng.choice(subjects("fields")))
        else:
            arrangement(canvas, canvas.pick(SUBJECTS[arrangement], 4 if SUBJECTS[arrangement] == "emblems" else 11))
        finish(canvas)
        return canvas

    def _breaches(self, layers):
        """How far the board is from its brief, leaving aside what only a flood can tell."""
        fixed = layers.fixed()
        return (
            sum(abs(layers.count(symbols) - count) for symbols, count in self.brief.counts.items())
            + 2 * sum(not layers.bits[ink] for ink in self.brief.inks)
            + 2 * sum(not fixed & row for row in self.used_rows)
            + 2 * sum(fixed & row == row for row in self.gapped_rows)
            + 2 * (self.edge > 0 and not fixed & self.edge)
            + 2 * (layers.lonely() & self.dolls).bit_count()
        )

    def _faults_in_play(self, layers):
        return layers.loose().bit_count() + (self.dolls & ~layers.reachable()).bit_count()

    @staticmethod
    def _blemishes(layers):
        strays = sum(layers.bits[symbol] & ~touching(layers.bits[symbol]) for symbol in (HOLE, DARK))
        return 1.5 * layers.lonely().bit_count() + 0.3 * strays.bit_count()

    def _retouch(self, start):
        """Simulated annealing, in which a breach of the brief costs more and more. None if one remains."""
        picks, layers = dict(start), Layers(self.brief.rows, self._cells(start))

        def change(orbit, symbol):
            old = picks[orbit.first]
            for cells in (orbit.choices[old], orbit.choices[symbol]):
                for spot, mark in cells.items():
                    layers.bits[mark] ^= bit(spot)
            picks[orbit.first] = symbol
            return len(orbit.choices[old]) * ((symbol != start[orbit.first]) - (old != start[orbit.first]))

        wrong, ugly = self._breaches(layers) + self._faults_in_play(layers), self._blemishes(layers)
        for step in range(STEPS if wrong and self.free else 0):
            price, heat = 2 + 8 * step / STEPS, 0.15 + (0.6 if wrong else 0.3) * (1 - step / STEPS)
            limit = price * wrong + ugly - heat * math.log(1 - self.rng.random())
            moves = self._propose(picks, start)
            undo = [(orbit, picks[orbit.first]) for orbit, _ in moves]
            limit -= sum(change(*move) for move in moves)
            new_wrong, new_ugly = self._breaches(layers), self._blemishes(layers)
            if price * new_wrong + new_ugly < limit:
                new_wrong += self._faults_in_play(layers)
            if price * new_wrong + new_ugly < limit:
                wrong, ugly = new_wrong, new_ugly
            else:
                for move in undo:
                    change(*move)
        return None if wrong else picks

    def _propose(self, picks, start):
        """One change, and half the time a second that makes up for it."""
        orbit = self.rng.choice(self.free)
        old, back = picks[orbit.first], start[orbit.first]
        new = back if back != old else self.rng.choice([symbol for symbol in orbit.choices if symbol != old])
        if self.rng.random() < 0.5:
            others = [o for o in self.rng.choices(self.free, k=12) if picks[o.first] == new and old in o.choices]
            return [(orbit, new), *((other, old) for other in others[:1])]
        return [(orbit, new)]


def fit(level, brief, take):
    """The level with a board that meets the brief."""
    rng = random.Random(f"level {level.number} take {take}")
    # A few arrangements for each level, and others for the next, lest the most pliable one win everywhere.
    arrangements = [arrangement for arrangement in SUBJECTS if arrangement is not pendant]
    styles = [nests, *(arrangements[(4 * level.number + take + 5 * k) % len(arrangements)] for k in range(3))]
    try:
        return replace(level, grid=grid_of(level.rows, _Fitter(brief, rng).fit(styles)))
    except ValueError as error:
        raise ValueError(f"level {level.number}: {error}") from None
