"""The backdrop of the welcome screen and of every level: its upper part stays dark, behind the bubbles."""

from art.ui._landscape import DUSK, landscape


def build(out):
    out.picture("bg.jpg", landscape(DUSK))
