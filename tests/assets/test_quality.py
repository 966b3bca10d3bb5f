"""Measures the built package, which ZINDLE_PACKAGE_DIR names."""

import hashlib
import itertools
import json
import os
import re
import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tools" / "assets"))

from assetkit.programs import run
from assetkit.synth import RATE
from contact_sheet import find_pictures

PACKAGE = Path(os.environ["ZINDLE_PACKAGE_DIR"])
COLOURS = ("darkblue", "red", "pink", "green", "lightblue", "yellow")
# The least seconds for which each tune plays before it repeats.
LOOPS = {"BubblesMainTheme110514": 40, "master_background": 40, "ComicsBackground": 20}


def decode(path):
    return np.frombuffer(run(["oggdec", "--quiet", "--raw", "-"], path.read_bytes()), "<i2").reshape(-1, 2) / 32768


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {path.stem: decode(path) for path in (PACKAGE / "sounds_ogg").glob("*.ogg")}

    def test_none_clips_is_silent_or_repeats_another(self):
        for name, samples in self.sounds.items():
            with self.subTest(name):
                self.assertTrue(0.1 < np.abs(samples).max() < 0.8)
        self.assertEqual(len({hashlib.sha1(samples).digest() for samples in self.sounds.values()}), len(self.sounds))

    def test_effects_start_and_end_without_a_click(self):
        for name in self.sounds.keys() - LOOPS.keys():
            with self.subTest(name):
                self.assertLess(np.abs(self.sounds[name][[0, -1]]).max(), 0.02)

    def test_tunes_are_long_and_loop_without_a_step_or_a_gap(self):
        for name, seconds in LOOPS.items():
            with self.subTest(name):
                samples = self.sounds[name]
                self.assertGreater(len(samples), seconds * RATE)
                self.assertLess(
                    np.abs(samples[0] - samples[-1]).max(), np.percentile(np.abs(np.diff(samples, axis=0)), 99)
                )
                for edge in (samples[: RATE // 500], samples[-RATE // 500 :]):
                    self.assertGreater(edge.std(), samples.std() / 20)


class PictureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = find_pictures(PACKAGE)

    def test_the_six_colours_differ_in_grey(self):
        def glass_brightness(colour):
            grey = np.asarray(self.pictures[f"{colour}.png"].convert("L"))
            distance = np.hypot(*np.meshgrid(*(np.linspace(-1, 1, side) for side in grey.shape)))
            return np.median(grey[(distance > 0.55) & (distance < 0.85)])

        levels = [glass_brightness(colour) for colour in COLOURS]
        for darker, lighter in itertools.pairwise(levels):
            self.assertGreater(lighter - darker, 15, levels)

    def test_each_figure_of_a_digit_strip_stays_in_its_cell(self):
        # A figure over its cell's edge is cut, and shows a sliver beside its neighbour in every number.
        width = json.loads((ROOT / "assets/layouts/kit.json").read_text())["digits"]["cell"][0]
        for name in ("ui_digits.png", "ui_digits_gold.png"):
            alpha = np.asarray(self.pictures[name].convert("RGBA"))[:, :, 3]
            self.assertEqual(alpha.shape[1] % width, 0)
            edges = [x for left in range(0, alpha.shape[1], width) for x in (left, left + width - 1)]
            with self.subTest(name):
                self.assertEqual(alpha[:, edges].max(), 0)

    def test_the_map_repeats_without_a_seam(self):
        page = np.asarray(self.pictures["map_trail.jpg"].convert("RGB"), dtype=float)
        steps = np.abs(page - np.roll(page, 1, axis=0)).mean(axis=(1, 2))
        self.assertLess(steps[0], steps[1:].max())

    def test_the_trail_is_painted_through_the_points_where_the_game_puts_its_buttons(self):
        def numbers(file, pattern):
            table = re.search(pattern, (ROOT / file).read_text(), re.DOTALL)[1]
            return re.findall(r"-?\d+", table)

        self.assertEqual(
            numbers("assets/art/ui/map_trail.py", r"LEVEL_POINTS = \[(.+?)\]"),
            numbers("Classes/shell/map/LevelsMapLayerPages.cpp", r"kLevelPoints\[\] = (.+?);"),
        )

    def test_the_marker_and_a_resting_coin_stand_at_their_lower_edge(self):
        # The map centres both one button width above their level's button: drawn in the middle, they would float.
        for name in ("hat_teddy.png", "coin_map_idle_00.png"):
            alpha = np.asarray(self.pictures[name].convert("RGBA"))[:, :, 3]
            rows = np.flatnonzero(alpha.max(axis=1) > 128)
            with self.subTest(name):
                self.assertGreater(rows[-1], 0.97 * len(alpha))
                self.assertGreater(rows[0], 0.25 * len(alpha))

    def test_every_file_that_the_game_names_is_in_the_package(self):
        code = "".join(path.read_text() for path in (ROOT / "Classes").rglob("*") if path.suffix in (".cpp", ".h"))
        # Not .plist, because the particle presets go by such names without being files.
        names = set(re.findall(r'"(\w[\w/ -]*\.(?:png|jpg|ogg|fnt|ttf|json|ExportJson))"', code))
        self.assertIn("key.png", names)
        self.assertEqual(
            sorted(name for name in names if name not in self.pictures and not (PACKAGE / name).exists()), []
        )


if __name__ == "__main__":
    unittest.main()
