"""Gives each level an arrangement and a subject, so that neighbours differ and a subject rests before it returns."""

import random

from .arrangements import SUBJECTS, subjects
from .arrangements import curtain, duet, frieze, gallery, lacework, maypole, medallion, parade, portrait
from .arrangements import reflection, staircase, stripes, pendant, totem, wallpaper

# A figure in the fill's own colours is lost in the fill, unless holes outline it or it covers most of the board.
FOR_FOREIGN_COLOURS = [portrait, frieze, totem, parade, gallery, stripes, portrait, staircase, totem, reflection]
FOR_FOREIGN_COLOURS += [portrait, curtain, totem, wallpaper, portrait, duet, totem, maypole]
FOR_HOLES = [medallion, frieze, lacework, parade, medallion, stripes, curtain, reflection, medallion, staircase, duet]
FOR_HOLES += [maypole]
FOR_PLAIN_BOARDS = [stripes, frieze, curtain, duet, wallpaper, reflection, parade]
FOR_FULL_BOARDS = [lacework, pendant, lacework, stripes, pendant]

NARROW = 7
LAST_CUT_OUT = 250


def _take_first(deck, is_fit):
    """The first card that fits, which goes to the back of the deck."""
    index = next(index for index, card in enumerate(deck) if is_fit(card))
    deck.append(deck.pop(index))
    return deck[-1]


def _can_star(arrangement, subject, plan):
    if SUBJECTS[arrangement] == "fields":
        return True
    if not plan.materials.suit(subject):
        return False
    if SUBJECTS[arrangement] != "pictures":
        return bool(subject.colours) and (arrangement is not parade or subject.reach <= 4)
    room = plan.rows - plan.first_row
    enough_colours = len(subject.colours) <= (8 - plan.colour_count if plan.foreign else plan.colour_count)
    return enough_colours and {
        gallery: subject.reach <= NARROW and 2 * subject.height <= room + 1,
        totem: subject.height <= room - 8,
    }.get(arrangement, True)


def cast(plans):
    """From each level's number to its roles: an arrangement and a subject, then the understudies."""
    rng = random.Random(0)
    decks = {kind: rng.sample(subjects(kind), len(subjects(kind))) for kind in sorted(set(SUBJECTS.values()))}
    foreign, holed, plain, full = map(list, (FOR_FOREIGN_COLOURS, FOR_HOLES, FOR_PLAIN_BOARDS, FOR_FULL_BOARDS))
    roles, previous = {}, None
    for number, plan in sorted(plans.items()):

        def is_possible(arrangement):
            deck = decks[SUBJECTS[arrangement]]
            return SUBJECTS[arrangement] != previous and any(_can_star(arrangement, card, plan) for card in deck)

        styles = full if plan.full else foreign if plan.foreign else holed if plan.holes else plain
        arrangement = _take_first(styles, is_possible)
        previous = SUBJECTS[arrangement]
        star = _take_first(decks[previous], lambda card: _can_star(arrangement, card, plan))
        # A picture cut out is the easiest to make out, and the easiest to bring down.
        if arrangement in (portrait, totem) and plan.holes and number <= LAST_CUT_OUT:
            arrangement = medallion
        understudies = [(style, card) for style in styles for card in decks[SUBJECTS[style]]]
        rng.shuffle(understudies)
        roles[number] = [(arrangement, star), *(role for role in understudies[:80] if _can_star(*role, plan))]
    return roles
