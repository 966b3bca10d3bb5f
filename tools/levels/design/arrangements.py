"""Ways to set motifs on a board. Each takes a canvas and its subject, the motif or field that the board is about.

The player meets the bottom of a board first, so that is where they begin.
"""

import random
from itertools import chain, count, cycle

from .hexes import AXIS, COLOURS, HOLE, neighbours
from .motifs import Motif, shelf
from .weaves import CLOSE_RUNS, FIELDS, OPEN_RUNS, weave

# A frame is the easiest way to any number of dark bubbles or holes; unless it costs something, every board gets one.
FRAME_COST = 5


def _abreast(placed):
    """One motif made of (motif, x) pairs. Those that miss the grid of the first move down a row."""
    cells, keys, height = {}, [], 0
    parity = placed[0][0].parity + placed[0][1]
    for motif, x in placed:
        top = (motif.parity + x + parity) % 2
        cells |= {(top + row, x + across): symbol for (row, across), symbol in motif.cells.items()}
        keys += [(top + row, x + across) for row, across in motif.keys]
        height = max(height, top + motif.height)
    return Motif(placed[0][0].name, height, cells, tuple(keys))


def _pair(emblem, offset):
    return _abreast([(emblem, -offset), (emblem.mirrored(), offset)])


def _trio(middle, side):
    offset = AXIS - side.reach
    return _abreast([(middle, 0), (side, -offset), (side.mirrored(), offset)])


def _any_pair(canvas, emblem):
    return _pair(emblem, canvas.rng.randint(emblem.reach + 1, AXIS - emblem.reach))


def _repainted(canvas, motif):
    """The motif again and again, as a rule each time in other colours."""
    step = canvas.rng.choice((0, 1, 1, 1))
    return (motif.painted(canvas.scheme, step * turn) for turn in count())


def _stack(canvas, motifs, gap, bottom=None):
    """Sets motifs on the axis from the bottom up, as far as they or the rows go. Returns the top of the last."""
    top = gap + (canvas.rows - canvas.rng.choice((0, 0, 0, 1)) if bottom is None else bottom)
    for index, motif in enumerate(motifs):
        if top - gap <= canvas.first_row + (motif.height > 3):
            break
        top -= max(gap + motif.height, 1)
        if index == 0 and not canvas.cells:
            canvas.axis = AXIS + (top + motif.parity) % 2
        top -= (top + canvas.axis + motif.parity) % 2
        canvas.put(motif, top, canvas.axis)
    return top


def _run_down(canvas, strand, x, mirrored=False):
    top = canvas.first_row - canvas.rng.randrange(strand.height)
    top -= (top + x + strand.parity) % 2
    for top, piece in zip(range(top, canvas.rows, strand.height), _repainted(canvas, strand)):
        flaws = canvas.flaws
        canvas.put(piece, top, x)
        if mirrored:
            canvas.put(piece.mirrored(), top, 2 * canvas.axis - x)
        if not canvas.first_row <= top <= canvas.rows - strand.height:
            canvas.flaws = flaws + (canvas.flaws - flaws) / 8


def _flank(canvas, emblem):
    """Sets mirrored pairs down the sides, wherever they have room."""
    offset = AXIS - emblem.reach - canvas.rng.randrange(2)
    pieces = _repainted(canvas, emblem)
    pair = _pair(next(pieces), offset)
    for top in reversed(range(canvas.first_row, canvas.rows)):
        if (top + canvas.axis + pair.parity) % 2 == 0 and canvas.is_free(pair, top, canvas.axis, air=True):
            canvas.put(pair, top, canvas.axis)
            pair = _pair(next(pieces), offset)


def _cut_out(canvas):
    """Empties the cells round all that is drawn, but for those from which it hangs."""
    figure = set(canvas.cells)
    tops = {spot for spot in figure if not any((spot[0] - 1, x) in figure for x in range(2 * AXIS + 2))}
    hangers = {near for spot in tops for near in neighbours(spot) if near[0] < spot[0]}
    for spot in canvas.free_spots():
        if spot not in hangers and not figure.isdisjoint(neighbours(spot)):
            canvas.cells[spot] = HOLE


def frame(canvas):
    border = canvas.pick("borders")
    canvas.flaws += FRAME_COST
    _run_down(canvas, border, canvas.axis - AXIS - min(x for _, x in border.cells), mirrored=True)


def _heading(canvas, picture):
    """Something to go above a picture."""
    if canvas.rng.random() < 0.4:
        yield canvas.pick("bands")
    panel = _companion(canvas, picture, "panels")
    motif = panel if canvas.rng.random() < 0.6 else _any_pair(canvas, canvas.pick("emblems", 4))
    yield from _repainted(canvas, motif)


def _companion(canvas, motif, kind):
    """One of the few motifs that go with this one. Given the whole shelf, a search would always pick the same."""
    return random.Random(f"{motif.name} {canvas.rows} {canvas.rng.randrange(4)}").choice(canvas.suitable(kind))


def portrait(canvas, picture):
    """A picture under an ornament."""
    _stack(canvas, chain([picture], _heading(canvas, picture)), canvas.rng.choice((0, 1, 1)))
    if canvas.rng.random() < 0.3:
        _flank(canvas, canvas.pick("emblems", 2))


def totem(canvas, picture):
    """One picture over another."""
    other = _companion(canvas, picture, "pictures")
    between = [canvas.pick("bands")] * canvas.rng.randrange(2)
    gap = canvas.rng.randrange(2) if between else 1
    if _stack(canvas, [picture, *between, other, canvas.pick("bands")], gap) < canvas.first_row:
        canvas.flaws *= 3


def gallery(canvas, picture):
    """A picture to one side and again to the other, each beside smaller things."""
    emblem, side = canvas.pick("emblems", 3), canvas.rng.choice((-1, 1))
    copies = max(1, (canvas.rows - canvas.first_row + 1) // picture.height)
    spare = canvas.rows - canvas.first_row - picture.height
    for copy in range(copies):
        top = canvas.first_row + spare - copy * spare // max(copies - 1, 1)
        canvas.put(picture.mirrored() if side < 0 else picture, top, canvas.axis + side * (AXIS - picture.reach))
        side = -side
    strew(canvas, emblem, (AXIS - emblem.reach, emblem.reach - AXIS))


def medallion(canvas, picture):
    """A picture cut free of the bubbles round it, under an ornament."""
    top = _stack(canvas, [picture], 0)
    if canvas.materials.holes:
        _cut_out(canvas)
    _stack(canvas, _heading(canvas, picture), canvas.rng.randrange(2), bottom=top - 1)


def pendant(canvas, picture):
    """A picture that hangs in the open from a piece of lace."""
    top = _stack(canvas, [picture], 0)
    for spot in canvas.free_spots():
        if spot[0] >= top:
            canvas.paint(spot, HOLE, "air")
    lace = _companion(canvas, picture, "lace")
    flaws = canvas.flaws
    _stack(canvas, _repainted(canvas, lace), 0, bottom=top)
    canvas.flaws = flaws


def frieze(canvas, panel):
    """A panel over and over, by itself or taking turns with a band."""
    band = [canvas.pick("bands")] * canvas.rng.randrange(2)
    pieces = (piece.mirrored() if turn % 2 else piece for turn, piece in enumerate(_repainted(canvas, panel)))
    _stack(canvas, (motif for piece in pieces for motif in (piece, *band)), canvas.rng.randrange(3))


def reflection(canvas, panel):
    """A panel facing its own image across a centrepiece."""
    emblem, band = canvas.pick("emblems", 4), canvas.pick("bands")
    other = _companion(canvas, panel, "panels").painted(canvas.scheme)
    centre = canvas.rng.choice(([], [emblem], [_any_pair(canvas, emblem)], [band], [other]))
    pieces = _repainted(canvas, panel)
    _stack(canvas, cycle([next(pieces), *centre, next(pieces).flipped(), band]), canvas.rng.randrange(2))


def duet(canvas, panel):
    """Two panels taking turns."""
    pairs = zip(_repainted(canvas, panel), _repainted(canvas, _companion(canvas, panel, "panels")))
    _stack(canvas, (motif for pair in pairs for motif in pair), canvas.rng.randrange(2))


def parade(canvas, emblem):
    """Ranks of an emblem: ones and twos, or twos and threes, with or without a second emblem among them."""
    pieces, other = _repainted(canvas, emblem), canvas.rng.choice((emblem, canvas.pick("emblems", 3)))
    offset = canvas.rng.randint(emblem.reach + 1, AXIS - emblem.reach)
    others, wide = _repainted(canvas, other), other.reach <= 2 and canvas.rng.random() < 0.7

    def ranks():
        while True:
            yield _pair(next(pieces), offset)
            yield _trio(next(others), next(others)) if wide else next(others)

    _stack(canvas, ranks(), canvas.rng.choice((0, 0, 1) if wide else (-2, -1, 0)))


def staircase(canvas, emblem):
    """An emblem now on the left and now on the right, with or without a ledge across from it."""
    rng = canvas.rng
    offset, step = rng.randint(min(4, AXIS - emblem.reach), AXIS - emblem.reach), emblem.height + rng.randint(-1, 1)
    partner = canvas.pick("emblems", 3) if rng.random() < 0.7 else None
    tops = range(canvas.rows - emblem.height, canvas.first_row - 2, -max(step, 2))
    for top, side, piece in zip(tops, cycle(rng.sample((-1, 1), 2)), _repainted(canvas, emblem)):
        canvas.put(piece.mirrored() if side < 0 else piece, top, canvas.axis + side * offset)
        if partner:
            canvas.put(partner.mirrored() if side > 0 else partner, top, canvas.axis - side * (AXIS - partner.reach))


def wallpaper(canvas, emblem):
    """An emblem on a slanting lattice."""
    rng = canvas.rng
    across, down = 2 * emblem.reach + rng.choice((2, 4, 6)), emblem.height + rng.randint(0, 1)
    slant, x = rng.choice((across // 2, 2, -2, 4, -4)), rng.randrange(across)
    pieces = _repainted(canvas, emblem)
    for top in range(canvas.rows - emblem.height, canvas.first_row - 2, -down):
        x = (x + slant + (top + x + slant + emblem.parity) % 2) % across
        for middle in range(x, 2 * AXIS + 2, across):
            if emblem.reach - 1 <= middle <= 2 * AXIS + 2 - emblem.reach:
                canvas.put(next(pieces), top, middle)


def strew(canvas, emblem, offsets):
    """Sets an emblem at each of these distances from the axis, wherever it has room."""
    pieces = _repainted(canvas, emblem)
    for top in reversed(range(canvas.first_row, canvas.rows)):
        for offset in offsets:
            x = canvas.axis + offset
            if (top + x + emblem.parity) % 2 == 0 and canvas.is_free(emblem, top, x, air=True):
                canvas.put(next(pieces), top, x)


def nests(canvas, emblem, dolls):
    """An emblem round each of the `dolls`, a map from spots to colours, and a second one in the room that is left."""
    key_row, key_x = emblem.keys[0] if emblem.keys else next(iter(emblem.cells))
    for ((row, x), colour), piece in zip(dolls.items(), _repainted(canvas, emblem)):
        if colour in canvas.scheme:
            turns = (emblem.painted(canvas.scheme, turn) for turn in range(len(canvas.scheme)))
            piece = next((turned for turned in turns if turned.cells.get((key_row, key_x)) == colour), piece)
        side = 1 if x <= canvas.axis else -1
        canvas.put(piece.mirrored() if side < 0 else piece, row - key_row, x - side * key_x)
    if canvas.rng.random() < 0.8:
        strew(canvas, canvas.rng.choice((emblem, canvas.pick("emblems"))), range(-AXIS, AXIS))


def maypole(canvas, strand):
    """A strand down the middle, between pairs of an emblem."""
    _run_down(canvas, strand, canvas.axis)
    _flank(canvas, canvas.pick("emblems", 3))


def curtain(canvas, strand):
    """A strand down each side, and another, or a file of emblems, between them."""
    offset = canvas.rng.randint(5, AXIS - strand.reach)
    _run_down(canvas, strand, canvas.axis - offset, mirrored=True)
    if canvas.rng.random() < 0.6:
        _run_down(canvas, canvas.pick("strands"), canvas.axis)
    else:
        strew(canvas, canvas.pick("emblems"), [0])


def lacework(canvas, lace):
    """Open work from top to bottom."""
    canvas.axis = AXIS
    other = lace if canvas.rows % 4 else _companion(canvas, lace, "lace")
    top, turn = canvas.first_row - canvas.first_row % 2, 0
    for piece in cycle((lace, other)):
        if top >= canvas.rows:
            return
        flaws = canvas.flaws
        canvas.put(piece.painted(canvas.scheme, turn), top, AXIS)
        canvas.flaws = flaws
        top, turn = top + piece.height, turn + 1


def stripes(canvas, field):
    """A weave, sometimes behind a file of emblems."""
    if canvas.rng.random() < 0.25:
        _stack(canvas, _repainted(canvas, canvas.pick("emblems")), canvas.rng.randint(2, 4))
    close = canvas.materials.full or canvas.rng.random() < 0.15
    weave(canvas, field, CLOSE_RUNS if close else OPEN_RUNS, canvas.scheme)


# The shelf from which each takes its subject.
SUBJECTS = {
    **dict.fromkeys((portrait, totem, gallery, medallion, pendant), "pictures"),
    **dict.fromkeys((frieze, reflection, duet), "panels"),
    **dict.fromkeys((parade, staircase, wallpaper), "emblems"),
    **dict.fromkeys((maypole, curtain), "strands"),
    lacework: "lace",
    stripes: "fields",
}


def subjects(kind):
    return FIELDS if kind == "fields" else shelf(kind)


def finish(canvas):
    """Sometimes adds a frame, and always leaves a board on which everything hangs."""
    if canvas.rng.random() < 0.35 and not canvas.materials.full:
        frame(canvas)
    canvas.trim_odd_edge()
    if canvas.materials.full:
        for spot in canvas.free_spots():
            around = [canvas.cells.get(near, HOLE) for near in neighbours(spot)]
            canvas.cells[spot] = next((symbol for symbol in around if symbol in COLOURS), canvas.scheme[0])
    if canvas.materials.holes:
        canvas.drop_loose()
