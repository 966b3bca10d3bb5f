"""The outlined fonts. They are nearly white, because a label's colour multiplies them."""

import string
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

from assetkit.packing import pack, trim
from assetkit.palette import CREAM, OUTLINE, WHITE
from assetkit.typeface import TYPEFACE

OVERSAMPLING = 4
DIGITS = string.digits + " +-,./:x"
LATIN = "".join(map(chr, range(32, 127)))


@dataclass(frozen=True)
class Style:
    """Lengths are in pixels. Capitals and digits stand in the middle of the line, or `rise` above it."""

    characters: str
    size: int
    line_height: int
    outline: float
    weight: float = 1.25
    colours: tuple = (WHITE, CREAM)
    # Above zero, every digit is this wide, so that a changing number stands still.
    digit_advance: int = 0
    squeeze: float = 1
    # How far every glyph stands above the middle of the line, for a label that sits low in its frame.
    rise: int = 0


STYLES = {
    "title_font-export": Style(LATIN, size=70, line_height=90, outline=4.5),
    "level_btn_numbers": Style(DIGITS, size=68, line_height=100, outline=4, digit_advance=41),
    # The level screen sets the score a little below the middle of its hole.
    "score_font1": Style(DIGITS, size=64, line_height=52, outline=3.5, digit_advance=40, rise=12),
    "moves_font": Style(
        DIGITS, size=100, line_height=88, outline=4, weight=2, colours=(WHITE, "#ffd877"), digit_advance=50, squeeze=0.8
    ),
}


def draw_glyph(character, style, font):
    """Returns the glyph in the middle of a square two sizes wide, and its advance."""
    side = 2 * style.size * OVERSAMPLING
    cap_height = -font.getbbox("H", anchor="ls")[1]

    def shape(spread, drop=0):
        image = Image.new("L", (side, side))
        baseline = (side + cap_height) / 2 + drop * OVERSAMPLING
        ImageDraw.Draw(image).text(
            (side / 2, baseline), character, 255, font, "ms", stroke_width=round(spread * OVERSAMPLING)
        )
        return image.resize((round(2 * style.size * style.squeeze), 2 * style.size), Image.LANCZOS)

    face = shape(style.weight)
    edge = style.weight + style.outline
    glyph = Image.new("RGBA", face.size, OUTLINE + "00")
    glyph.paste(OUTLINE, mask=shape(edge, drop=style.outline * 0.6).filter(ImageFilter.GaussianBlur(0.8)))
    glyph.paste(OUTLINE, mask=shape(edge))
    glyph.paste(
        ImageOps.colorize(Image.linear_gradient("L").resize(face.size), *style.colours, blackpoint=100, whitepoint=165),
        mask=face,
    )
    if style.digit_advance and character.isdigit():
        return glyph, style.digit_advance
    return glyph, round(font.getlength(character) / OVERSAMPLING * style.squeeze + 2 * style.weight)


def build_font(out, name, style):
    font = ImageFont.truetype(TYPEFACE, style.size * OVERSAMPLING)
    images, placements = {}, {}
    for character in style.characters:
        glyph, advance = draw_glyph(character, style, font)
        images[character], (left, top) = trim(glyph)
        x_offset = left + (advance - glyph.width) // 2
        y_offset = top + (style.line_height - glyph.height) // 2 - style.rise
        placements[character] = f"xoffset={x_offset} yoffset={y_offset} xadvance={advance}"
    sheet, corners = pack(images)
    lines = [f"common lineHeight={style.line_height}", f'page id=0 file="{name}.png"']
    for character, image in images.items():
        x, y = corners[character]
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} {placements[character]}"
        )
    out.picture(f"{name}.png", sheet)
    out.data(f"{name}.fnt", "\n".join(lines) + "\n")


def build(out):
    for name, style in STYLES.items():
        build_font(out, name, style)
