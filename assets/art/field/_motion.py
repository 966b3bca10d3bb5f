"""Helpers for frame series, whose pictures are functions of a time that runs from 0 to 1."""

import math
import random


def series(pattern, count, draw, first=0):
    """Maps `pattern` % number to the picture in the middle of each of `count` equal steps of time."""
    return {pattern % (first + i): draw((i + 0.5) / count) for i in range(count)}


def between(t, start, end):
    """How far `t` has come from `start` to `end`, from 0 to 1."""
    return min(1.0, max(0.0, (t - start) / (end - start)))


def ease_out(t, power=3):
    return 1 - (1 - t) ** power


def swell(t):
    """From 0 up to 1 and back."""
    return math.sin(math.pi * t)


def scatter(count, seed):
    """Directions spread evenly but not regularly, each with two numbers from 0 to 1 to vary it by."""
    dice = random.Random(seed)
    return [(360 * (i + dice.uniform(-0.3, 0.3)) / count, dice.random(), dice.random()) for i in range(count)]
