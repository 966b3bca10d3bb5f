"""Runs the real builder on small folders of sources."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILDER = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build.py"
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="8" height="6" fill="red"/></svg>'
DOT = """
from art._ink import INK
from assetkit.svg import centred, circle
def build(out):
    out.picture("dot.png", centred(8, 8, circle(0, 0, 4, INK)))
"""
BEEP = """
from assetkit.mixing import Mix
from assetkit.synth import hiss, wood
def build(out):
    out.data("sounds/beep.ogg", Mix().play(wood, "%s").add(hiss(0.1, 500, 900)).effect())
"""


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.package = self.folder / "package"
        self.write("art/square.svg", SQUARE)
        self.write("art/dot.py", DOT)
        self.write("art/_ink.py", "INK = '#0000ff'")

    def write(self, name, text):
        path = self.folder / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def start(self, package="package", cache="cache"):
        command = [sys.executable, "-B", BUILDER, "sources", package, "--cache", cache]
        environment = {**os.environ, "ZINDLE_ASSET_CACHE": ""}
        return subprocess.Popen(
            command, cwd=self.folder, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True
        )

    def finish(self, process, status=0):
        output = process.communicate()[0]
        self.assertEqual(process.returncode, status, output)
        return output

    def build(self, status=0):
        return self.finish(self.start(), status)

    def contents(self, package="package"):
        root = self.folder / package
        return {str(path.relative_to(root)): path.read_bytes() for path in root.rglob("*") if path.is_file()}

    def test_a_changed_helper_rebuilds_only_what_imports_it(self):
        self.build()
        self.assertEqual(self.build(), "")
        self.write("art/_ink.py", "INK = '#00ff00'")
        self.assertIn("1 sources converted, 1 files written", self.build())
        with Image.open(self.package / "dot.png") as dot:
            self.assertEqual(dot.getpixel((4, 4)), (0, 255, 0, 255))

    def test_stale_files_go_and_lost_files_return(self):
        self.build()
        (self.folder / "sources/art/square.svg").rename(self.folder / "sources/art/photo.jpg.svg")
        (self.package / "dot.png").unlink()
        self.build()
        self.assertEqual(self.contents().keys(), {"dot.png", "photo.jpg"})

    def test_concurrent_builds_make_the_same_bytes_whether_or_not_they_share_a_cache(self):
        self.write("beep.py", BEEP % "A4")
        for process in [self.start("a", "shared"), self.start("b", "shared"), self.start("c", "own")]:
            self.finish(process)
        self.assertEqual(len(self.contents("a")), 3)
        self.assertEqual(self.contents("a"), self.contents("b"))
        self.assertEqual(self.contents("a"), self.contents("c"))

    def test_a_broken_source_is_named_and_leaves_the_package_alone(self):
        self.build()
        before = self.contents()
        cases = {
            "torn.svg": SQUARE[:-3],
            "layout.json": '{"name": }',
            "sparks.plist": "<plist><dict>",
            "syntax.py": "def build(out:",
            "wrong_note.py": BEEP % "H4",
            "short_bar.py": BEEP % "A4 B4 | A4",
            "twin/square.svg": SQUARE,
            "notes.doc": "",
        }
        for name, text in cases.items():
            with self.subTest(name):
                path = self.write(name, text)
                output = self.build(status=1)
                path.unlink()
                self.assertIn(name, output)
                self.assertEqual(self.contents(), before)

    def test_a_converter_that_is_killed_stops_the_build_instead_of_holding_it_up(self):
        # As the kernel does to one that takes too much memory.
        self.write("art/greedy.py", "import os, signal\ndef build(out):\n    os.kill(os.getpid(), signal.SIGKILL)\n")
        process = self.start()
        try:
            output = process.communicate(timeout=60)[0]
        finally:
            process.kill()
        self.assertEqual(process.returncode, 1, output)
        self.assertIn("art/greedy.py", output)
        self.assertFalse(self.package.exists())


if __name__ == "__main__":
    unittest.main()
