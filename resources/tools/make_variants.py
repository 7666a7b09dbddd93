#!/usr/bin/env python3
"""Makes the grey, pressed and other derived looks from the hand-drawn base pictures.

Every derived picture is its base with each colour replaced, so a change to a base reaches
all of its looks when this script runs again. White stays white: it is the paper and the
gloss, which look the same in every state. Run from anywhere; it writes beside the bases.
"""

import colorsys
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent.parent

# (derived picture, base picture, look), paths relative to resources/.
VARIANTS = [
    ("buttons/ladu", "buttons/lado", "pressed"),
    ("buttons/spu", "buttons/spo", "pressed"),
    ("buttons/zwo", "buttons/zwn", "grey"),
    ("buttons/zwg", "buttons/zwn", "grey"),
    ("buttons/zwu", "buttons/zwn", "pressed"),
    ("buttons/dro", "buttons/drob", "grey"),
    ("buttons/drog", "buttons/drob", "grey"),
    ("buttons/dru", "buttons/drob", "pressed"),
    ("buttons/rechu", "buttons/recho", "pressed"),
    ("buttons/wo", "buttons/wg", "grey"),
    ("buttons/wu", "buttons/wg", "pressed"),
    ("buttons/neuo", "buttons/neun", "grey"),
    ("buttons/neug", "buttons/neun", "grey"),
    ("buttons/neuu", "buttons/neun", "pressed"),
    ("buttons/fu", "buttons/fo", "pressed"),
    ("buttons/l", "buttons/loo", "grey"),
    ("buttons/log", "buttons/loo", "grey"),
    ("buttons/lu", "buttons/loo", "pressed"),
    ("buttons/r", "buttons/roo", "same"),
    ("buttons/rog", "buttons/roo", "grey"),
    ("buttons/ru", "buttons/roo", "pressed"),
    ("buttons/miu", "buttons/mio", "pressed"),
    ("buttons/zuu", "buttons/zuo", "lighter"),
    ("cursors/pflg", "cursors/pfeil", "grey"),
]

DESCRIPTIONS = {
    "pressed": "pressed look",
    "grey": "grey look",
    "same": "same look",
    "lighter": "pressed look, lighter",
}


def grey(r, g, b):
    # Disabled pictures are lighter and flatter than their colours, like the beige window
    # shows through them a little.
    luma = 0.299 * r + 0.587 * g + 0.114 * b
    v = round(84 + luma * 0.6)
    return v, v, v


def pressed(r, g, b):
    return round(r * 0.8), round(g * 0.8), round(b * 0.8)


def lighter(r, g, b):
    h, l, s = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
    l = l + (1 - l) * 0.25
    s = min(1.0, s * 1.15)
    return tuple(round(c * 255) for c in colorsys.hls_to_rgb(h, l, s))


LOOKS = {"grey": grey, "pressed": pressed, "lighter": lighter, "same": lambda r, g, b: (r, g, b)}
COLOUR = re.compile(r"#([0-9a-fA-F]{6})\b")


def recolour(svg, look):
    change = LOOKS[look]

    def replace(match):
        text = match.group(1).lower()
        if text == "ffffff":
            return "#ffffff"
        r, g, b = (int(text[i : i + 2], 16) for i in (0, 2, 4))
        return "#%02x%02x%02x" % change(r, g, b)

    return COLOUR.sub(replace, svg)


def main():
    for target, base, look in VARIANTS:
        source = HERE / (base + ".svg")
        svg = recolour(source.read_text(encoding="utf-8"), look)
        note = "  <!-- %s of %s.svg, made by tools/make_variants.py: edit the base instead -->" % (
            DESCRIPTIONS[look],
            pathlib.PurePath(base).name,
        )
        head, rest = svg.split("\n", 1)
        (HERE / (target + ".svg")).write_text(head + "\n" + note + "\n" + rest, encoding="utf-8")


if __name__ == "__main__":
    main()
