"""The sheet of all bubbles and their overlays, so that a whole board draws in one batch."""

from art.field import _overlays as overlays
from art.field import _specials as specials
from art.field._bubble import COLOURS, bubble, frame, gloss, sphere
from assetkit.palette import NIGHT, WHITE
from assetkit.svg import clip, group, line, path, rect


def half(name):
    """Covers the right side of a bubble of another colour."""
    seam = line("M0,-47V47", NIGHT, 3, opacity=0.45) + line("M0,-47V47", WHITE, 1.4)
    return [group(bubble(name), clip_path=clip(rect(0, -50, 50, 100))), seam]


def colour_blind(name):
    glass = COLOURS[name]
    mark = path(glass.emblem, WHITE, stroke=NIGHT, stroke_width=6, paint_order="stroke", fill_rule="evenodd")
    return [sphere(glass), gloss(0.5), group(mark, scale=1.35)]


def colours():
    variants = {"": bubble, "_half": half, "_cb": colour_blind}
    return {name + suffix: frame(draw(name)) for name in COLOURS for suffix, draw in variants.items()}


def special_bubbles():
    return {
        "none": frame(),
        "dark": frame(specials.dark()),
        "diamond": frame(specials.stone()),
        "transparent": frame(specials.clear()),
        "cloud": frame(specials.cloud()),
        "black_hole": frame(specials.black_hole()),
        "multicolor": frame(specials.multicolour()),
        "bomb": frame(specials.cotton_bomb()),
        "fireball": frame(specials.fireball()),
        "hyper_ball": frame(specials.lightning_ball()),
    }


def coverings():
    return {
        "slime": frame(overlays.slime(), span=1.06),
        "water": frame(overlays.water()),
        "warp": frame(overlays.ice(), span=1.16),
        "ribbon": frame(overlays.chains()),
        "ice_spread": frame(overlays.snow(), span=1.06),
        "fire_overlay": frame(overlays.fire()),
        "paint_ball": frame(overlays.paint_shimmer()),
        "paint_ball_glow": frame(overlays.paint_spots()),
        "seismic_glow": frame(overlays.mine()),
        "seismic": frame(overlays.mine_heat(1)),
        "seismic_f2": frame(overlays.mine_heat(1.8), span=1.3),
        "seismic_f3": frame(overlays.shock_wave(), span=1.5),
        "color_bomb": frame(overlays.paint_pot()),
        "color_bomb_color": frame(overlays.paint()),
        "shield": frame(overlays.armour(broken=False)),
        "shield_broke": frame(overlays.armour(broken=True)),
    }


def creatures():
    wing_beats = enumerate(((1.7, 28), (1.8, 4), (1.65, -20)), 1)
    return {
        "laser_eye": frame(overlays.eye()),
        "laser_eye_open": frame(overlays.glaring_eye(), span=1.14),
        **{f"laser_eye_b{i}": frame(overlays.eyelid(i / 4)) for i in range(1, 5)},
        "snitch": frame(overlays.moth()),
        "snitch_close": frame(overlays.wings(0.85, -8)),
        "snitch_wings_open": frame(overlays.wings(1.5, 10), span=1.6),
        **{f"snitch_wings_f{i}": frame(overlays.wings(*beat), span=1.9) for i, beat in wing_beats},
        "baby": frame(overlays.wisp(1)),
        "baby2": frame(overlays.wisp(0.5)),
        "baby1": frame(overlays.wisp(0)),
    }


def turret_ring():
    """Grows to seven bubbles, so it is drawn larger than the rest."""
    ring = "M0,-132A132,132 0 0 1 0,132A132,132 0 0 1 0,-132Z"
    return frame(
        [line(ring, WHITE, width, opacity=opacity) for width, opacity in ((15, 0.15), (9, 0.3), (3.5, 0.9))], span=2.8
    )


def build(out):
    frames = {**colours(), **special_bubbles(), **coverings(), **creatures(), "laser_ring": turret_ring()}
    out.atlas("bubble_animations_l320_480.plist", {f"{name}.png": picture for name, picture in frames.items()})
