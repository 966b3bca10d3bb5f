"""The level files, from their text to what the game builds. Takes the path of zindle-dev in ZINDLE_DEV."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/levels"))

from level_text import format_level, read_levels

RECORD = """\
# A comment.
level 7  rows 2  moves 30  fall 3  secondary 50  flags 1 0  stars 1 2 3  colours 0 4
dolls 0:1 1:10
ice 1:2=2
 0 01........9
 1 ...........
"""

# What is replaced in RECORD, by what, and the line and the words of the error.
MISTAKES = [
    ("rows 2", "rows 3", 2, "the grid has 2"),
    ("moves 30", "moves many", 2, "expected 'level N"),
    ("level 7", "level 1001", 2, "outside 1 to 1000"),
    ("secondary 50", "secondary 101", 2, "not a percentage"),
    ("colours 0 4", "colours 4 0 4", 2, "colour 4 is repeated"),
    ("colours 0 4", "colours 6", 2, "outside 0 to 5"),
    ("1:10", "1:11", 3, "off the board"),
    ("1:10", "2:0", 3, "off the board"),
    ("1:10", "0:0", 3, "empty cell"),
    ("1:10", "0:1", 3, "repeated"),
    ("dolls 0:1 1:10", "", 4, "expected a 'dolls' line"),
    ("1:2=2", "1:2", 4, "ROW:COLUMN=LEVEL"),
    ("01.", "01", 5, "10 cells"),
    ("01.", "018", 5, "unknown symbol '8'"),
    (" 1 ..", " 2 ..", 6, "expected the number 1"),
    ("# A comment.\n", RECORD, 7, "level 7 is already defined"),
]


def compile_levels(directory, outputs):
    command = [sys.executable, "-B", ROOT / "tools/levels/compile_levels.py", directory, *outputs]
    return subprocess.run(command, capture_output=True, text=True)


def run_dev(*arguments):
    return subprocess.run([os.environ["ZINDLE_DEV"], *map(str, arguments)], capture_output=True, text=True)


def as_listed(level):
    return {
        "level": level.number,
        "rows": level.rows,
        "moves": level.moves,
        "fall": level.fall,
        "secondary": level.secondary,
        "flag1": level.flags[0],
        "flag2": level.flags[1],
        "stars": list(level.stars),
        "colours": level.colours,
        "dolls": [list(doll) for doll in level.dolls],
        "ice": [[thickness, row, column] for row, column, thickness in level.ice],
        "grid": level.grid,
    }


class Notation(unittest.TestCase):
    def setUp(self):
        self.directory = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.file = self.directory / "levels.txt"

    def test_a_record_is_written_as_it_was_read(self):
        self.file.write_text(RECORD)
        self.assertEqual("# A comment.\n" + format_level(read_levels(self.directory)[7]), RECORD)

    def test_a_mistake_stops_the_compiler_with_its_file_and_line(self):
        outputs = [self.directory / "table.cpp", self.directory / "levels.cpp"]
        for old, new, line, words in MISTAKES:
            with self.subTest(words):
                self.file.write_text(RECORD.replace(old, new))
                result = compile_levels(self.directory, outputs)
                self.assertNotEqual(result.returncode, 0)
                self.assertTrue(result.stderr.startswith(f"{self.file}:{line}: "), result.stderr)
                self.assertIn(words, result.stderr)
                self.assertFalse(any(output.exists() for output in outputs))

    def test_the_classes_are_shared_out_and_an_edit_rewrites_only_its_own_file(self):
        data = self.directory / "data"
        shutil.copytree(ROOT / "Classes/levels/data", data)
        outputs = [self.directory / name for name in ("table.cpp", "a.cpp", "b.cpp", "c.cpp")]
        table, *units = outputs
        self.assertEqual(compile_levels(data, outputs).returncode, 0)

        defined = [re.findall(r"^class (\w+) final", unit.read_text(), re.M) for unit in units]
        made = [re.findall(r"^template .* makeLevel<(\w+)>", unit.read_text(), re.M) for unit in units]
        names = [f"Glimmora_Level_{number:05}" for number in range(1, 1001)]
        self.assertEqual([len(run) for run in defined], [333, 333, 334])
        self.assertEqual(sum(defined, []), names)
        self.assertEqual(made, defined)
        self.assertEqual(re.findall(r"&makeLevel<(\w+)>", table.read_text()), names)

        for output in outputs:
            os.utime(output, ns=(0, 0))
        level_file = data / "0251-0500/0476-0500.txt"
        text, edits = re.subn(r"^(level 500 .*moves )(\d+)", r"\g<1>99", level_file.read_text(), flags=re.M)
        self.assertEqual(edits, 1)
        level_file.write_text(text)
        self.assertEqual(compile_levels(data, outputs).returncode, 0)
        self.assertEqual([output.stat().st_mtime_ns != 0 for output in outputs], [False, False, True, False])
        self.assertIn("Glimmora_Level_00500", units[1].read_text())
        self.assertIn(".moves = 99,", units[1].read_text().partition("class Glimmora_Level_00500 ")[2])


class Game(unittest.TestCase):
    def test_the_catalogue_builds_what_the_files_say(self):
        listed = [json.loads(line) for line in run_dev("levels").stdout.splitlines()]
        self.assertEqual(listed, [as_listed(level) for level in read_levels(ROOT / "Classes/levels/data").values()])

    def test_the_bot_wins_the_first_level(self):
        report = json.loads(run_dev("playtest", 1, 1, "--games", 10).stdout)
        self.assertEqual((report["games"], report["wins"], report["faults"]), (10, 10, 0))

    def test_a_seed_repeats_a_playtest_however_its_games_are_shared_out(self):
        alone = run_dev("playtest", 753, 753, "--games", 4, "--seed", 5).stdout
        self.assertIn(alone, run_dev("playtest", 751, 754, "--games", 4, "--seed", 5).stdout)
        self.assertNotEqual(alone, run_dev("playtest", 753, 753, "--games", 4, "--seed", 6).stdout)

    def test_bad_ranges_are_refused(self):
        for arguments in [("levels", 0), ("levels", 5, 4), ("playtest", 1, 1001), ("playtest", 1, 1, "--games", 0)]:
            with self.subTest(arguments):
                result = run_dev(*arguments)
                self.assertNotEqual(result.returncode, 0)
                self.assertTrue(result.stderr)


if __name__ == "__main__":
    unittest.main()
