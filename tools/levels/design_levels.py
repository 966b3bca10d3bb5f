#!/usr/bin/env python3
"""Draws levels afresh and writes them into the level files. Boards made by hand are left as they are."""

import argparse
import re
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from design.briefs import read_briefs
from design.casting import cast
from design.composer import compose
from design.fitting import fit
from design.plans import LAST_ON_MAP, make_plans
from design.totals import balance, ballast_options
from level_text import DATA_DIRECTORY, LevelError, format_level, read_levels

TAKES = Path(__file__).parent / "design/takes.txt"
SECOND_QUARTER = range(251, 501)


def read_takes():
    return {int(number): int(take) for number, take in re.findall(r"(\d+):(\d+)", TAKES.read_text())}


def design(levels, numbers, takes):
    """New levels for those of `numbers` that are not made by hand."""
    plans, briefs = make_plans(levels), read_briefs(levels)
    roles = cast(plans)
    # Any change to the second quarter upsets its totals.
    ballast = [n for n in plans if n > LAST_ON_MAP] if any(n in SECOND_QUARTER for n in numbers) else []
    with ProcessPoolExecutor() as pool:
        on_map = [n for n in numbers if n in plans and n <= LAST_ON_MAP]
        jobs = {n: pool.submit(compose, plans[n], roles[n], takes.get(n, 0)) for n in on_map}
        jobs |= {n: pool.submit(fit, levels[n], briefs[n], takes.get(n, 0)) for n in numbers if n in briefs}
        options = {n: pool.submit(ballast_options, plans[n], roles[n], takes.get(n, 0)) for n in ballast}
        designed = {number: job.result() for number, job in jobs.items()}
    if ballast:
        others = [designed.get(n, levels[n]) for n in SECOND_QUARTER if n not in ballast]
        designed |= balance({number: job.result() for number, job in options.items()}, others)
    return designed


def write_records(designed):
    def new_record(match):
        return format_level(designed[int(match[1])]) if int(match[1]) in designed else match[0]

    for path in DATA_DIRECTORY.rglob("*.txt"):
        old = path.read_text()
        if (new := re.sub(r"^level (\d+) (?:.+\n)+", new_record, old, flags=re.MULTILINE)) != old:
            path.write_text(new)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("first", type=int)
    parser.add_argument("last", type=int)
    arguments = parser.parse_args()
    try:
        write_records(design(read_levels(DATA_DIRECTORY), range(arguments.first, arguments.last + 1), read_takes()))
    except (LevelError, ValueError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
