"""Both TrueType paths that the game asks for are Quicksand Bold, unchanged; see Quicksand-licence.txt."""

from pathlib import Path

from assetkit.typeface import TYPEFACE


def build(out):
    for name in ("fonts/QTVagaRound.ttf", "fonts/Arial Rounded MT Bold.ttf"):
        out.data(name, Path(TYPEFACE).read_bytes())
