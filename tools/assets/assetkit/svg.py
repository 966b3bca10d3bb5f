"""Builds SVG text from nested calls.

Every shape is a string, so raw SVG mixes in freely, and children may be nested lists or generators. Keyword arguments
become attributes (`stroke_width=2`). Gradients, filters, clips and masks return a reference to use as an attribute's
value; `svg` adds the definitions that a picture refers to. y is down and angles are degrees, clockwise.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from assetkit.palette import rgb
from assetkit.typeface import FAMILY

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")
# Filters may reach this far from the origin, whatever the size of the shape they apply to.
_FILTER_AREA = dict(filterUnits="userSpaceOnUse", x=-2000, y=-2000, width=6000, height=6000)


def svg(width, height, *children, view=None):
    """A picture of that size in pixels; `view` is the (x, y, width, height) of the drawing that fills it."""
    body = _join(children)
    box = " ".join(map(_number, view or (0, 0, width, height)))
    size = dict(width=width, height=height, viewBox=box, preserveAspectRatio="none")
    return element("svg", element("defs", _definitions_in(body)), body, xmlns="http://www.w3.org/2000/svg", **size)


def centred(width, height, *children, zoom=1):
    """A picture whose origin is its centre, at `zoom` pixels to the unit."""
    return svg(width, height, children, view=(-width / 2 / zoom, -height / 2 / zoom, width / zoom, height / zoom))


def element(tag, *children, **attributes):
    pairs = (f' {name.replace("_", "-")}="{_number(value)}"' for name, value in attributes.items() if value is not None)
    return f"<{tag}{''.join(pairs)}>{_join(children)}</{tag}>"


def group(*children, at=(0, 0), rotate=0, scale=1, **attributes):
    """Scales (by a number or a pair), rotates, then moves its children."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({points([at])}) rotate({_number(rotate)}) scale({points([(scale_x, scale_y)])})"
    return element("g", children, transform=transform, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=max(radius, 0), fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def rect(x, y, width, height, fill="none", radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def path(data, fill="none", **attributes):
    return element("path", d=data, fill=fill, **{"stroke_linejoin": "round", "stroke_linecap": "round", **attributes})


def line(data, colour, width, **attributes):
    """A path drawn as a round-ended stroke."""
    return path(data, stroke=colour, stroke_width=width, **attributes)


def text(words, x, y, size, fill, anchor="middle", **attributes):
    """Text in the game's typeface, with y at the baseline; a stroke lies behind the fill."""
    font = dict(font_family=FAMILY, font_weight="bold", font_size=size, text_anchor=anchor)
    outline = dict(paint_order="stroke", stroke_linejoin="round")
    return element("text", escape(words), x=x, y=y, fill=fill, **font, **outline, **attributes)


def polar(radius, angle):
    """The point at that distance from the origin; angle 0 is straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def points(corners):
    return " ".join(f"{_number(x)},{_number(y)}" for x, y in corners)


def polygon(corners):
    """Path data of a closed outline."""
    return f"M{points(corners)}Z"


def star(outer, inner, tips=5):
    """Path data of a star around the origin."""
    return polygon(polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips))


def blob(corners):
    """Path data of a smooth closed curve that the corners pull on."""
    corners = list(corners)
    middles = [((x + nx) / 2, (y + ny) / 2) for (x, y), (nx, ny) in zip(corners, corners[1:] + corners[:1])]
    return f"M{points(middles[-1:])}" + "".join(f"Q{points(pair)}" for pair in zip(corners, middles)) + "Z"


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, by default from the shape's top to its bottom; `absolute` takes drawing units instead of fractions.

    A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity).
    """
    return _gradient("linearGradient", stops, absolute, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return _gradient("radialGradient", stops, absolute, cx=centre[0], cy=centre[1], r=radius)


def glow(x, y, radius, colour, opacity=1):
    """A pool of light that fades to nothing at `radius`."""
    falloff = [(i / 8, colour, (1 - (i / 8) ** 1.4) ** 2.2) for i in range(9)]
    return circle(x, y, radius, radial(*falloff), opacity=opacity)


def blur(deviation):
    """For `filter=`."""
    return custom_filter(element("feGaussianBlur", stdDeviation=deviation))


def shadow(dx, dy, deviation, colour="#000000", opacity=0.5):
    """For `filter=`: a drop shadow, or a halo if it is bright and not offset."""
    tint = " ".join(f"0 0 0 0 {channel / 255:.3f}" for channel in rgb(colour)) + f" 0 0 0 {opacity} 0"
    return custom_filter(
        element("feGaussianBlur", stdDeviation=deviation),
        element("feOffset", dx=dx, dy=dy),
        element("feColorMatrix", values=tint),
        element("feComposite", **{"in": "SourceGraphic"}),
    )


def custom_filter(*primitives):
    return _define("filter", primitives, color_interpolation_filters="sRGB", **_FILTER_AREA)


def clip(*shapes):
    """For `clip_path=`."""
    return _define("clipPath", shapes)


def mask(*shapes):
    """For `mask=`: white shows, black hides."""
    return _define("mask", shapes)


def _gradient(tag, stops, absolute, **geometry):
    def stop(index, value):
        offset, colour, *opacity = (index / (len(stops) - 1), value) if isinstance(value, str) else value
        return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)

    units = "userSpaceOnUse" if absolute else None
    return _define(tag, [stop(*pair) for pair in enumerate(stops)], gradientUnits=units, **geometry)


def _define(tag, children, **attributes):
    body = _join(children)
    name = "d" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def _definitions_in(body):
    found, pending = {}, _REFERENCE.findall(body)
    while pending:
        name = pending.pop()
        if name not in found:
            found[name] = _definitions[name]
            pending += _REFERENCE.findall(found[name])
    return found.values()


def _join(children):
    return "".join(child if isinstance(child, str) else _join(child) for child in children if child)


def _number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)
