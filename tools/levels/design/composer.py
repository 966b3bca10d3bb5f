"""Turns a plan into a level: draws many drafts, keeps the best, then gives it its fill and its keys."""

import random
from collections import Counter
from dataclasses import dataclass

from level_text import COLUMNS, Level

from .arrangements import SUBJECTS, finish, lacework
from .canvas import Canvas
from .hexes import COLOURS, DARK, HOLE, RANDOM, STONE, Layers, bit, cell_of, distance, row_bits, spots

FILL_ORDER = (0, 4, 2, 1, 5, 3)
FEWEST_CELLS = 32
# A subject that has not fitted its plan in this many drafts makes way for its understudy.
AUDITION = 150
# Every later take has another understudy.
TAKES_OF_THE_STAR = 5


@dataclass
class Draft:
    canvas: Canvas
    layers: Layers
    fill: list  # Grid symbols.


@dataclass
class Aim:
    """How many fixed cells, holes, dark bubbles and stones would be best."""

    size: float
    holes: float
    dark: float
    stones: float

    @classmethod
    def choose(cls, plan, rng):
        cover, dark = ((0.36, 0.6), (10, 26)) if plan.number <= 250 else ((0.27, 0.5), (15, 33))
        return cls(
            size=plan.rows * COLUMNS * (1 if plan.full else rng.uniform(*cover)),
            holes=plan.holes * rng.uniform(10, 36),
            dark=plan.dark * rng.uniform(*dark),
            stones=plan.stones * rng.uniform(12, 28),
        )


def grid_of(rows, cells):
    symbols = "".join(cells.get(spot, RANDOM) for spot in spots(rows))
    return [symbols[row * COLUMNS : (row + 1) * COLUMNS] for row in range(rows)]


def fill_list(symbols):
    return [entry for entry in FILL_ORDER if str(entry + 1) in symbols]


def draw(materials, scheme, arrangement, subject, rng):
    canvas = Canvas(materials, scheme, rng)
    if SUBJECTS[arrangement] in ("panels", "emblems", "strands"):
        subject = subject.painted(scheme)
    arrangement(canvas, subject)
    finish(canvas)
    return canvas


def _choose_scheme(plan, arrangement, subject, rng):
    own = subject.colours if SUBJECTS[arrangement] == "pictures" else []
    others = rng.sample([colour for colour in COLOURS if colour not in own], len(COLOURS) - len(own))
    if plan.full:
        return (others + own)[:6] if plan.foreign else (own + others)[: plan.colour_count]
    count = max(2, 6 - plan.colour_count + rng.choice((0, 0, 0, 1))) if plan.foreign else plan.colour_count
    scheme = (own + others)[: max(count, len(own))]
    rng.shuffle(scheme)
    # Lace is drawn in colours throughout; one of them may go to the fill.
    return scheme[:3] + [RANDOM] if arrangement is lacework else scheme


def _choose_fill(plan, canvas):
    """The colours that the figures use least, or, if they may have none of their own, those they use most."""
    used = Counter(canvas.cells.values())
    ranked = sorted(canvas.rng.sample(COLOURS, len(COLOURS)), key=used.__getitem__, reverse=not plan.foreign)
    return ranked[: plan.colour_count]


def _follows_plan(plan, draft):
    layers, size = draft.layers, draft.layers.fixed().bit_count()
    foreign = layers.of(colour for colour in COLOURS if colour not in draft.fill)
    found = tuple(map(bool, (layers.bits[HOLE], layers.bits[DARK], layers.bits[STONE], foreign)))
    return (
        found == (plan.holes, plan.dark, plan.stones, plan.foreign)
        and size >= FEWEST_CELLS
        and (size == plan.rows * COLUMNS) == plan.full
        and layers.fixed() & row_bits(plan.first_row)
        and row_bits(plan.rows - 1) & ~layers.bits[HOLE]
        and (layers.reachable() & row_bits(1) & ~layers.bits[HOLE]).bit_count() >= 2
    )


def _blame(plan, aim, draft):
    layers = draft.layers
    lost_in_fill = layers.count(draft.fill) * (plan.foreign and not plan.full)
    bare_rows = sum(not layers.fixed() & row_bits(row) for row in range(plan.first_row, plan.rows))
    return (
        abs(layers.fixed().bit_count() - aim.size) / 9
        + abs(layers.count(HOLE) - aim.holes) / 12
        + abs(layers.count(DARK) - aim.dark) / 5
        + abs(layers.count(STONE) - aim.stones) / 5
        + draft.canvas.flaws / 4
        + layers.lonely().bit_count() / 5
        + lost_in_fill / 7
        + bare_rows / 3
    )


def _drafts_of(plan, arrangement, subject, rng, attempts):
    found = []
    for attempt in range(attempts):
        if attempt == AUDITION and len(found) < 3:
            return []
        canvas = draw(plan.materials, _choose_scheme(plan, arrangement, subject, rng), arrangement, subject, rng)
        draft = Draft(canvas, Layers(plan.rows, canvas.cells), _choose_fill(plan, canvas))
        if _follows_plan(plan, draft):
            found.append(draft)
    return found


def drafts(plan, roles, rng, attempts):
    """The drafts that follow the plan, the best first, for the first of the roles that gives any."""
    aim = Aim.choose(plan, rng)
    for role in roles:
        if found := _drafts_of(plan, *role, rng, attempts):
            return sorted(found, key=lambda draft: _blame(plan, aim, draft))
    raise ValueError(f"level {plan.number}: no draft follows its plan")


def _place_dolls(draft, count, rng):
    """Keys at even steps down the board, in the places drawn for them, now left and now right or else in pairs."""
    canvas, layers = draft.canvas, draft.layers
    open_cells = layers.reachable() & ~layers.bits[HOLE]
    places = [spot for spot in spots(canvas.rows) if bit(spot) & open_cells and 0 < spot[1] < 2 * COLUMNS - 1]
    in_pairs, love_of_colour, dolls = count >= 4 and rng.random() < 0.5, rng.uniform(-2, 2), []
    highest, lowest = rng.choice((1, 1, 2)), canvas.rows - rng.choice((2, 3, 4))

    def appeal(spot, row):
        crowding = sum(max(0, 4 - distance(spot, doll)) for doll in dolls)
        in_line = bool(dolls) and abs(spot[1] - dolls[-1][1]) < 4
        drawn_for_it = 3.5 * (spot in canvas.keys) + love_of_colour * (spot in canvas.cells)
        away = abs(spot[0] - row) * (1 if dolls else 2) + 2 * (spot[0] == 0) + abs(spot[1] - canvas.axis) / 12
        return drawn_for_it - away - 1.5 * crowding - in_line + rng.random()

    while len(dolls) < count:
        row = highest + (lowest - highest) * len(dolls) / max(count - 1, 1)
        best = max(places, key=lambda spot: appeal(spot, row))
        twin = best[0], 2 * canvas.axis - best[1]
        for spot in (best, twin) if in_pairs and distance(best, twin) > 1 else (best,):
            if spot in places and len(dolls) < count:
                places.remove(spot)
                dolls.append(spot)
    return sorted(map(cell_of, dolls))


def level_from(plan, draft, rng):
    colours = fill_list(draft.fill)
    dolls, grid = _place_dolls(draft, plan.dolls, rng), grid_of(plan.rows, draft.canvas.cells)
    flags = plan.flag1, plan.flag2
    return Level(plan.number, plan.moves, plan.fall, plan.secondary, flags, plan.stars, colours, dolls, grid)


def compose(plan, roles, take):
    rng = random.Random(f"level {plan.number} take {take}")
    first = max(0, take - TAKES_OF_THE_STAR + 1) % len(roles)
    return level_from(plan, drafts(plan, roles[first:] + roles[:first], rng, attempts=300)[0], rng)
