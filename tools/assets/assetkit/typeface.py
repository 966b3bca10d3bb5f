"""The one typeface of the game."""

FAMILY = "Quicksand"
TYPEFACE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
