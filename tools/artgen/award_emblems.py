#!/usr/bin/env python3
# Writes the award emblems' SVG sources into content/art/awards/emblems/: a
# medal in bronze, silver or gold for each tier of a family, a trophy for each
# single award, and on every one the family's own sign. Run it again after
# changing a sign or a colour; the art builder draws the pictures from the SVGs.
import os
import sys

STAR = "M0 -12 L3.5 -4 L12 -3.7 L5.5 2 L7.4 10.5 L0 6 L-7.4 10.5 L-5.5 2 L-12 -3.7 L-3.5 -4 Z"
INK = "#2b2d42"
PAPER = "#fff4e0"

# Signs drawn around (0, 0) within about 13 pixels, in ink and paper over the medal.
SIGNS = {
    "fumes": f'<path d="M-11 5 a11 11 0 0 1 22 0" fill="none" stroke="{INK}" stroke-width="3"/>'
             f'<path d="M0 5 L-9 -2" stroke="#ef476f" stroke-width="3" stroke-linecap="round"/>'
             f'<circle cx="0" cy="5" r="2.5" fill="{INK}"/>'
             f'<path d="M-11 10 h5 M6 10 h5" stroke="{INK}" stroke-width="2"/>',
    "chain": f'<rect x="-13" y="-5" width="14" height="10" rx="5" fill="none" stroke="{INK}" stroke-width="3"/>'
             f'<rect x="-1" y="-5" width="14" height="10" rx="5" fill="none" stroke="{PAPER}" stroke-width="3"/>',
    "eyes": f'<path d="M-13 0 q13 -12 26 0 q-13 12 -26 0 Z" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="0" cy="0" r="4.5" fill="#2f6f9f" stroke="{INK}" stroke-width="1.5"/>'
            f'<circle cx="0" cy="0" r="1.8" fill="{INK}"/>',
    "road": f'<path d="M-13 6 h18" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M3 -1 L13 6 L3 13 Z" fill="{INK}"/>'
            f'<path d="M-13 -6 h26" stroke="{PAPER}" stroke-width="3" stroke-dasharray="5 3"/>',
    "nozzle": f'<path d="M-10 -8 h12 l4 4 v6 h-16 Z" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M6 -4 l6 4 v6" fill="none" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M-12 10 L12 -12" stroke="#ef476f" stroke-width="3"/>',
    "house": f'<path d="M-11 -1 L0 -11 L11 -1 v12 h-22 Z" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
             f'<path d="M0 9 l-5 -5 a3 3 0 0 1 5 -3 a3 3 0 0 1 5 3 Z" fill="#ef476f"/>',
    "crowd": f'<circle cx="-7" cy="-3" r="4" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>'
             f'<circle cx="7" cy="-3" r="4" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>'
             f'<circle cx="0" cy="-6" r="4.5" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>'
             f'<path d="M-13 11 a6 6 0 0 1 12 0 Z M1 11 a6 6 0 0 1 12 0 Z M-6 11 a6 7 0 0 1 12 0 Z" '
             f'fill="#2f6f9f" stroke="{INK}" stroke-width="1.5"/>',
    "smile": f'<circle cx="0" cy="0" r="12" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
             f'<circle cx="-4" cy="-3" r="1.8" fill="{INK}"/><circle cx="4" cy="-3" r="1.8" fill="{INK}"/>'
             f'<path d="M-6 3 q6 6 12 0" fill="none" stroke="{INK}" stroke-width="2"/>',
    "broom": f'<path d="M8 -13 L-2 3" stroke="{INK}" stroke-width="3"/>'
             f'<path d="M-4 1 L2 5 L-4 13 L-13 7 Z" fill="#ffc53d" stroke="{INK}" stroke-width="1.5"/>',
    "note": f'<rect x="-13" y="-7" width="26" height="14" rx="2" fill="#8cc56b" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="0" cy="0" r="4" fill="none" stroke="{INK}" stroke-width="1.5"/>',
    "magnet": f'<path d="M-9 -10 v10 a9 9 0 0 0 18 0 v-10 h-6 v10 a3 3 0 0 1 -6 0 v-10 Z" '
              f'fill="#ef476f" stroke="{INK}" stroke-width="1.5"/>'
              f'<path d="M-9 -10 h6 v4 h-6 Z M3 -10 h6 v4 h-6 Z" fill="{PAPER}"/>',
    "coins": f'<ellipse cx="0" cy="7" rx="10" ry="4" fill="#ffc53d" stroke="{INK}" stroke-width="1.5"/>'
             f'<ellipse cx="0" cy="2" rx="10" ry="4" fill="#ffc53d" stroke="{INK}" stroke-width="1.5"/>'
             f'<ellipse cx="0" cy="-3" rx="10" ry="4" fill="#ffc53d" stroke="{INK}" stroke-width="1.5"/>'
             f'<circle cx="6" cy="-11" r="3" fill="#ffc53d" stroke="{INK}" stroke-width="1.5"/>',
    "flame": f'<path d="M0 -13 q10 9 8 16 a8 8 0 0 1 -16 0 q0 -6 5 -9 q0 5 3 6 q2 -6 0 -13 Z" '
             f'fill="#ef476f" stroke="{INK}" stroke-width="1.5"/>'
             f'<path d="M0 2 q4 4 3 7 a3 3 0 0 1 -6 0 q0 -4 3 -7 Z" fill="#ffc53d"/>',
    "palm": f'<path d="M-8 12 v-12 M-8 0 v-9 M-3 0 v-12 M2 0 v-12 M7 0 v-9" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round"/>'
            f'<path d="M-8 12 v-12 M-8 0 v-9 M-3 0 v-12 M2 0 v-12 M7 0 v-9" stroke="{PAPER}" stroke-width="2.5" '
            f'stroke-linecap="round"/>'
            f'<rect x="-10" y="-1" width="19" height="13" rx="5" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>'
            f'<circle cx="9" cy="6" r="4.5" fill="#ffc53d" stroke="{INK}" stroke-width="1.5"/>',
    "star": f'<path transform="scale(0.95)" d="{STAR}" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>',
    "stars": f'<path d="M-8 6 L0 -6 L9 4" fill="none" stroke="{PAPER}" stroke-width="1.5"/>'
             f'<path transform="translate(-8 6) scale(0.45)" d="{STAR}" fill="{PAPER}" stroke="{INK}" stroke-width="3"/>'
             f'<path transform="translate(0 -6) scale(0.45)" d="{STAR}" fill="{PAPER}" stroke="{INK}" stroke-width="3"/>'
             f'<path transform="translate(9 4) scale(0.45)" d="{STAR}" fill="{PAPER}" stroke="{INK}" stroke-width="3"/>',
    "calendar": f'<rect x="-11" y="-9" width="22" height="20" rx="2" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M-11 -3 h22" stroke="#ef476f" stroke-width="4"/>'
                f'<path d="M-6 3 h3 M0 3 h3 M6 3 h2 M-6 8 h3 M0 8 h3" stroke="{INK}" stroke-width="2"/>',
    "wrench": f'<path d="M-10 10 L3 -3" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
              f'<path d="M-10 10 L3 -3" stroke="{PAPER}" stroke-width="3" stroke-linecap="round"/>'
              f'<path d="M1 -5 a7 7 0 1 1 4 4 l4 -4 l-2 -2 l-4 4 Z" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>',
    "fleet": f'<rect x="-13" y="-9" width="15" height="8" rx="3" fill="#ffc53d" stroke="{INK}" stroke-width="1.5"/>'
             f'<rect x="-2" y="3" width="15" height="8" rx="3" fill="#2ec4a0" stroke="{INK}" stroke-width="1.5"/>'
             f'<circle cx="-9" cy="-1" r="2" fill="{INK}"/><circle cx="-2" cy="-1" r="2" fill="{INK}"/>'
             f'<circle cx="2" cy="11" r="2" fill="{INK}"/><circle cx="9" cy="11" r="2" fill="{INK}"/>',
    "moneybag": f'<path d="M-4 -11 h8 l-2 4 a10 10 0 0 1 8 10 a10 8 0 0 1 -20 0 a10 10 0 0 1 8 -10 Z" '
                f'fill="#c9a36b" stroke="{INK}" stroke-width="1.5"/>'
                f'<text x="0" y="9" font-family="DejaVu Sans" font-weight="bold" font-size="12" '
                f'text-anchor="middle" fill="{INK}">$</text>',
    "plane": f'<path d="M0 -13 q2 0 2 4 v6 l11 6 v3 l-11 -3 v6 l4 3 v2 l-6 -2 l-6 2 v-2 l4 -3 v-6 l-11 3 v-3 '
             f'l11 -6 v-6 q0 -4 2 -4 Z" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>',
    "paw": f'<ellipse cx="0" cy="5" rx="7" ry="6" fill="{INK}"/>'
           f'<circle cx="-9" cy="-3" r="3" fill="{INK}"/><circle cx="-3" cy="-9" r="3" fill="{INK}"/>'
           f'<circle cx="4" cy="-9" r="3" fill="{INK}"/><circle cx="10" cy="-3" r="3" fill="{INK}"/>',
    "ball": f'<circle cx="0" cy="0" r="12" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M-9 -8 q5 8 0 16 M9 -8 q-5 8 0 16" fill="none" stroke="#ef476f" stroke-width="1.5"/>',
    "carpet": f'<path d="M-6 -12 h12 l5 24 h-22 Z" fill="#ef476f" stroke="{INK}" stroke-width="1.5"/>'
              f'<path d="M-4 -12 v24 M4 -12 v24" stroke="#ffc53d" stroke-width="1"/>'
              f'<path d="M-13 -6 v16 M13 -6 v16" stroke="{INK}" stroke-width="2"/>',
    "replay": f'<path d="M9 -5 a10 10 0 1 0 1 8" fill="none" stroke="{PAPER}" stroke-width="3.5"/>'
              f'<path d="M4 -11 L13 -8 L8 0 Z" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>'
              f'<text x="0" y="4" font-family="DejaVu Sans" font-weight="bold" font-size="10" '
              f'text-anchor="middle" fill="{INK}">5</text>',
}

# Face, light, rim and ribbon of each tier's medal.
TIERS = {
    "bronze": ("#d08a4e", "#e7a873", "#a5673a", "#ef476f"),
    "silver": ("#b9c2cb", "#e2e7ec", "#818b95", "#2f6f9f"),
    "gold": ("#ffc53d", "#ffe08a", "#c9971f", "#2ec4a0"),
}

FAMILIES = ["fumes", "chain", "eyes", "road", "nozzle", "house", "crowd", "smile", "broom", "note",
            "magnet", "coins", "flame", "palm"]
SINGLES = ["star", "stars", "calendar", "wrench", "fleet", "moneybag", "plane", "paw", "ball", "carpet", "replay"]


def medal(sign, tier, rank):
    face, light, rim, ribbon = TIERS[tier]
    pips = "".join(
        f'<path transform="translate({40 + 8 * (i - (rank - 1) / 2)} 64) scale(0.3)" d="{STAR}" '
        f'fill="{PAPER}" stroke="{INK}" stroke-width="3"/>' for i in range(rank))
    return (f'<path d="M26 4 h12 l6 26 h-12 Z" fill="{ribbon}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M54 4 h-12 l-6 26 h12 Z" fill="{ribbon}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="45" cy="51" r="25" fill="{INK}" fill-opacity="0.3"/>'
            f'<circle cx="40" cy="45" r="25" fill="{face}" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M17 40 a23 23 0 0 1 40 -14 a20 20 0 0 0 -40 14 Z" fill="{light}"/>'
            f'<circle cx="40" cy="45" r="19" fill="none" stroke="{rim}" stroke-width="2"/>'
            f'<g transform="translate(40 43)">{SIGNS[sign]}</g>{pips}')


def trophy(sign):
    return (f'<path d="M27 71 h32 v6 h-32 Z" fill="{INK}" fill-opacity="0.3"/>'
            f'<path d="M22 14 h-8 a8 8 0 0 0 10 14" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M58 14 h8 a8 8 0 0 1 -10 14" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M36 41 h8 v14 h-8 Z" fill="#ffc53d" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M24 56 h32 v12 h-32 Z" fill="#2f6f9f" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M18 6 h44 v18 a22 22 0 0 1 -44 0 Z" fill="#ffc53d" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M20 8 h40 v5 h-40 Z" fill="#ffd66e"/>'
            f'<g transform="translate(40 24)">{SIGNS[sign]}</g>')


def write(folder, name, what, body):
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">\n'
                f'  <!-- Award emblem: {what}. -->\n  {body}\n</svg>\n')


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content/art/awards/emblems")
    os.makedirs(folder, exist_ok=True)
    for sign in FAMILIES:
        for rank, tier in enumerate(TIERS, 1):
            write(folder, f"{sign}_{tier}", f"the {sign} sign on a {tier} medal", medal(sign, tier, rank))
    for sign in SINGLES:
        write(folder, sign, f"the {sign} sign on a trophy", trophy(sign))


if __name__ == "__main__":
    main()
