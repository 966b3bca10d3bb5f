"""Every TrueType path that the game asks for is Quicksand Bold, unchanged; see Quicksand-licence.txt."""

from pathlib import Path

from assetkit.typeface import TYPEFACE


def build(out):
    for name in ("fonts/default.ttf", "fonts/QTVagaRound.ttf", "fonts/Arial Rounded MT Bold.ttf"):
        out.data(name, Path(TYPEFACE).read_bytes())
