#!/usr/bin/env python3
"""Draws the crossword's six level backgrounds, one city scene each, in the seasons' layered style.

    tools/art/crossword_backgrounds.py   # writes content/pictures/crossword/backgrounds/*.svg
"""
import math
import random
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "content" / "pictures" / "crossword" / "backgrounds"
W, H = 720, 1280


def gradient(name, stops, vertical=True):
    axis = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
    parts = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{name}" {axis}>{parts}</linearGradient>'


def glow(name, color, opacity=0.8):
    return (f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{color}" '
            f'stop-opacity="{opacity}"/><stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>')


def svg(defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" stroke-linejoin="round" '
            f'stroke-linecap="round">\n  <defs>\n    ' + "\n    ".join(defs) + "\n  </defs>\n  " +
            "\n  ".join(body) + "\n</svg>\n")


def star8(cx, cy, r, fill, opacity=1.0):
    points = []
    for i in range(16):
        radius = r if i % 2 == 0 else r * 0.62
        a = math.pi * i / 8
        points.append(f"{cx + radius * math.sin(a):.1f},{cy - radius * math.cos(a):.1f}")
    return f'<path d="M{" ".join(points)}Z" fill="{fill}" opacity="{opacity}"/>'


def arch(x, y, w, h, fill, stroke="none"):
    """A pointed arch standing on (x, y + h), its top at y."""
    shoulder = y + w * 0.55
    return (f'<path d="M{x},{y + h} V{shoulder:.0f} Q{x},{y + w * 0.18:.0f} {x + w / 2},{y} '
            f'Q{x + w},{y + w * 0.18:.0f} {x + w},{shoulder:.0f} V{y + h} Z" fill="{fill}" stroke="{stroke}" stroke-width="3"/>')


def cypress(x, base, h, fill="#1E5B4A"):
    return (f'<path d="M{x},{base - h} C{x + h * 0.16},{base - h * 0.6} {x + h * 0.14},{base - h * 0.15} {x + 4},{base} '
            f'H{x - 4} C{x - h * 0.14},{base - h * 0.15} {x - h * 0.16},{base - h * 0.6} {x},{base - h} Z" fill="{fill}"/>')


def dome(cx, base, r, fill, tip="#F4B324"):
    return (f'<path d="M{cx - r},{base} C{cx - r},{base - r * 1.3} {cx - r * 0.2},{base - r * 1.5} {cx},{base - r * 1.9} '
            f'C{cx + r * 0.2},{base - r * 1.5} {cx + r},{base - r * 1.3} {cx + r},{base} Z" fill="{fill}"/>'
            f'<rect x="{cx - 2}" y="{base - r * 2.3:.0f}" width="4" height="{r * 0.45:.0f}" fill="{tip}"/>')


def clouds(chance, count, top, bottom, color="#FFFFFF", opacity=0.55):
    out = []
    for _ in range(count):
        x, y, s = chance.uniform(-60, W), chance.uniform(top, bottom), chance.uniform(0.6, 1.3)
        out.append(f'<g opacity="{opacity}" fill="{color}"><ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{90 * s:.0f}" ry="{22 * s:.0f}"/>'
                   f'<ellipse cx="{x + 40 * s:.0f}" cy="{y - 16 * s:.0f}" rx="{50 * s:.0f}" ry="{26 * s:.0f}"/></g>')
    return out


def night_stars(chance, count, bottom):
    return [f'<circle cx="{chance.uniform(0, W):.0f}" cy="{chance.uniform(0, bottom):.0f}" r="{chance.uniform(1.2, 3):.1f}" '
            f'fill="#FFF6D8" opacity="{chance.uniform(0.4, 0.95):.2f}"/>' for _ in range(count)]


def tile_band(y, h, colors):
    """A frieze of tiles with stars, as on a portal."""
    out = [f'<rect x="0" y="{y}" width="{W}" height="{h}" fill="{colors[0]}"/>']
    for i in range(0, W + h, h):
        out.append(star8(i, y + h / 2, h * 0.38, colors[1]))
        out.append(f'<circle cx="{i}" cy="{y + h / 2}" r="{h * 0.12:.1f}" fill="{colors[2]}"/>')
    out.append(f'<rect x="0" y="{y}" width="{W}" height="4" fill="{colors[2]}" opacity=".7"/>')
    out.append(f'<rect x="0" y="{y + h - 4}" width="{W}" height="4" fill="{colors[2]}" opacity=".7"/>')
    return out


def alyghapo(chance):
    """A royal palace on a great square: a high porch of wooden columns, domes beyond."""
    defs = [gradient("sky", [(0, "#2A63B8"), (0.5, "#7FC4E8"), (1, "#FCE7B4")]), glow("sun", "#FFF3C0"),
            gradient("wall", [(0, "#E7C38E"), (1, "#B8875A")]), gradient("wood", [(0, "#8A5A34"), (1, "#5A3620")], False),
            gradient("square", [(0, "#D9B98A"), (1, "#A9825A")])]
    body = ['<rect width="720" height="1280" fill="url(#sky)"/>', '<circle cx="560" cy="230" r="220" fill="url(#sun)"/>']
    body += clouds(chance, 6, 80, 420)
    body.append(dome(120, 640, 80, "#1FB5B0"))
    body.append(dome(600, 660, 55, "#1B7F9E"))
    body.append('<rect x="60" y="560" width="120" height="90" fill="#D9B07A"/><rect x="560" y="600" width="90" height="60" fill="#D9B07A"/>')
    body.append('<rect x="150" y="330" width="420" height="560" fill="url(#wall)"/>')
    body.append('<rect x="140" y="318" width="440" height="34" fill="#6B3F22"/>')
    body.append('<rect x="150" y="352" width="420" height="20" fill="#1B3A7A"/>')
    for i in range(6):
        x = 172 + i * 75
        body.append(f'<rect x="{x}" y="372" width="18" height="250" fill="url(#wood)"/>')
        body.append(f'<rect x="{x - 6}" y="612" width="30" height="12" fill="#4A2A18"/>')
    body.append('<rect x="150" y="624" width="420" height="26" fill="#A06A3C"/>')
    for i in range(5):
        body.append(arch(176 + i * 78, 680, 58, 150, "#5C3A24", "#F3D9A6"))
        body.append(arch(186 + i * 78, 700, 38, 120, "#1B3A7A"))
    body += tile_band(650, 30, ["#1B3A7A", "#1FB5B0", "#F4B324"])
    body.append('<rect x="0" y="890" width="720" height="390" fill="url(#square)"/>')
    body.append('<rect x="120" y="960" width="480" height="70" rx="8" fill="#3FA7C8" opacity=".8"/>')
    for x in (40, 680, 90, 630):
        body.append(cypress(x, 960 if x in (40, 680) else 930, 220 if x in (40, 680) else 170))
    return svg(defs, body)


def mordab(chance):
    """A lagoon by the sea: reeds, water lilies and a wooden boat at a misty dawn."""
    defs = [gradient("sky", [(0, "#5E8FB8"), (0.55, "#CFE3DA"), (1, "#F6E8C8")]), glow("sun", "#FFF1C8", 0.9),
            gradient("water", [(0, "#7FB8B0"), (0.5, "#2E8C8A"), (1, "#145A5C")]),
            gradient("hill", [(0, "#3E7C5A"), (1, "#24523E")])]
    body = ['<rect width="720" height="1280" fill="url(#sky)"/>', '<circle cx="200" cy="420" r="180" fill="url(#sun)"/>']
    body += clouds(chance, 5, 120, 360, opacity=0.45)
    body.append('<path d="M0,560 C120,470 260,520 380,480 C500,440 620,500 720,470 V620 H0Z" fill="#8FB3A0" opacity=".8"/>')
    body.append('<path d="M0,600 C140,540 300,600 440,560 C560,530 650,560 720,545 V640 H0Z" fill="url(#hill)"/>')
    body.append('<rect x="0" y="630" width="720" height="650" fill="url(#water)"/>')
    for i in range(14):
        y = 660 + i * 44
        body.append(f'<rect x="{chance.uniform(0, 500):.0f}" y="{y}" width="{chance.uniform(80, 220):.0f}" height="3" rx="1.5" fill="#FFFFFF" opacity=".25"/>')
    for _ in range(16):
        x, y = chance.uniform(20, 700), chance.uniform(760, 1240)
        r = chance.uniform(18, 34)
        body.append(f'<path d="M{x:.0f},{y:.0f} m{-r:.0f},0 a{r:.0f},{r * 0.42:.0f} 0 1,0 {2 * r:.0f},0 L{x:.0f},{y:.0f}Z" fill="#3E9A5A"/>')
        if chance.random() < 0.5:
            body.append(f'<circle cx="{x:.0f}" cy="{y - 6:.0f}" r="{r * 0.28:.0f}" fill="#F6B8C8"/><circle cx="{x:.0f}" cy="{y - 8:.0f}" r="{r * 0.12:.0f}" fill="#F4B324"/>')
    for side in (0, 1):
        for i in range(22):
            x = (i * 9 + chance.uniform(0, 6)) if side == 0 else W - i * 9 - chance.uniform(0, 6)
            top = chance.uniform(520, 760)
            body.append(f'<path d="M{x:.0f},1280 Q{x + chance.uniform(-20, 20):.0f},{(top + 1280) / 2:.0f} {x + chance.uniform(-14, 14):.0f},{top:.0f}" stroke="#5C7A3A" stroke-width="5" fill="none"/>')
            if i % 3 == 0:
                body.append(f'<ellipse cx="{x:.0f}" cy="{top + 18:.0f}" rx="6" ry="22" fill="#8A5A34"/>')
    body.append('<path d="M430,720 H610 L580,750 H460Z" fill="#7A4A2A"/><rect x="515" y="650" width="5" height="72" fill="#5A3620"/>'
                '<path d="M520,655 L575,705 H520Z" fill="#FBF3DF"/>')
    return svg(defs, body)


def hill(chance):
    """Terraced hills at sunset, a village of flat roofs climbing them, a shrine on the top."""
    defs = [gradient("sky", [(0, "#3B2F7A"), (0.35, "#C8627A"), (0.7, "#F4A85A"), (1, "#FFE1A0")]), glow("sun", "#FFE8A0", 0.95),
            gradient("far", [(0, "#8A6FA8"), (1, "#6A5488")]), gradient("mid", [(0, "#6E9A5A"), (1, "#4A7040")]),
            gradient("near", [(0, "#4F7A3E"), (1, "#2E5028")])]
    body = ['<rect width="720" height="1280" fill="url(#sky)"/>', '<circle cx="360" cy="520" r="260" fill="url(#sun)"/>',
            '<circle cx="360" cy="540" r="70" fill="#FFF1C8"/>']
    body += clouds(chance, 5, 160, 420, color="#FFD8C0", opacity=0.5)
    body.append('<path d="M0,620 C160,470 300,540 420,480 C540,420 640,520 720,500 V760 H0Z" fill="url(#far)"/>')
    body.append('<path d="M0,760 C140,620 300,700 440,620 C560,560 650,640 720,620 V900 H0Z" fill="url(#mid)"/>')
    for row in range(6):
        y = 690 + row * 34
        for i in range(7 - row):
            x = 220 + row * 30 + i * 52 + chance.uniform(-6, 6)
            body.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="44" height="30" fill="#E8C89A"/><rect x="{x + 14:.0f}" y="{y + 12:.0f}" width="12" height="18" fill="#5A3A2A"/>')
    body.append(dome(440, 630, 26, "#1FB5B0"))
    body.append('<rect x="410" y="630" width="60" height="40" fill="#E8C89A"/>')
    body.append('<path d="M0,900 C160,800 320,880 480,820 C600,780 660,820 720,800 V1280 H0Z" fill="url(#near)"/>')
    for i in range(8):
        y = 940 + i * 44
        body.append(f'<path d="M0,{y} C200,{y - 40} 460,{y + 20} 720,{y - 30}" stroke="#6E9A5A" stroke-width="6" fill="none" opacity=".6"/>')
    for x, h in ((60, 240), (110, 180), (640, 230), (600, 170)):
        body.append(cypress(x, 930, h, "#1E4A36"))
    return svg(defs, body)


def chelsoton(chance):
    """A garden pavilion of slender columns, doubled in the long pool before it."""
    defs = [gradient("sky", [(0, "#1B3A7A"), (0.5, "#4F8ACB"), (1, "#CFE7F0")]), glow("sun", "#FFFFFF", 0.6),
            gradient("pool", [(0, "#3FA7C8"), (1, "#1B6A9A")]), gradient("lawn", [(0, "#5E9A4A"), (1, "#3A6A30")]),
            gradient("wood", [(0, "#A8764A"), (1, "#6E4426")], False)]
    body = ['<rect width="720" height="1280" fill="url(#sky)"/>', '<circle cx="360" cy="300" r="260" fill="url(#sun)"/>']
    body += clouds(chance, 6, 100, 380)
    body.append('<rect x="0" y="560" width="720" height="720" fill="url(#lawn)"/>')
    for x in range(20, 720, 70):
        body.append(cypress(x, 600, chance.uniform(140, 200), "#24583E"))

    def pavilion(flip):
        out = []
        sign, base = (1, 0) if not flip else (-1, 1180)

        def y(v):
            return base + sign * v
        out.append(f'<rect x="130" y="{min(y(360), y(380)):.0f}" width="460" height="20" fill="#6E4426"/>')
        out.append(f'<rect x="120" y="{min(y(340), y(362)):.0f}" width="480" height="22" fill="#1B3A7A"/>')
        for i in range(8):
            x = 146 + i * 60
            out.append(f'<rect x="{x}" y="{min(y(380), y(600)):.0f}" width="12" height="220" fill="url(#wood)"/>')
        out.append(f'<rect x="150" y="{min(y(600), y(640)):.0f}" width="420" height="40" fill="#E8CFA0"/>')
        return out
    body += pavilion(False)
    body.append('<rect x="0" y="640" width="720" height="16" fill="#C8A878"/>')
    body.append('<rect x="150" y="656" width="420" height="620" fill="url(#pool)"/>')
    reflection = pavilion(True)
    body.append('<g opacity=".45">' + "".join(reflection) + '</g>')
    for i in range(12):
        body.append(f'<rect x="{chance.uniform(160, 480):.0f}" y="{700 + i * 46}" width="{chance.uniform(60, 140):.0f}" height="3" fill="#FFFFFF" opacity=".3"/>')
    body.append('<rect x="130" y="656" width="20" height="624" fill="#C8A878"/><rect x="570" y="656" width="20" height="624" fill="#C8A878"/>')
    for x in (60, 660):
        for y in range(700, 1280, 120):
            body.append(f'<circle cx="{x}" cy="{y}" r="26" fill="#C8323C"/><circle cx="{x}" cy="{y}" r="12" fill="#F4B324"/>')
    return svg(defs, body)


def tarvin(chance):
    """An old desert town at dusk: domed roofs, wind-catchers, and the first stars."""
    defs = [gradient("sky", [(0, "#14224F"), (0.45, "#3B4A8E"), (0.8, "#C8786A"), (1, "#F4B36A")]), glow("moon", "#FFF6D8", 0.7),
            gradient("clay", [(0, "#D6A470"), (1, "#A87448")]), gradient("clay2", [(0, "#C08A58"), (1, "#8A5A36")]),
            gradient("sand", [(0, "#C8925A"), (1, "#8E6036")])]
    body = ['<rect width="720" height="1280" fill="url(#sky)"/>']
    body += night_stars(chance, 60, 420)
    body.append('<circle cx="560" cy="200" r="120" fill="url(#moon)"/><circle cx="560" cy="200" r="36" fill="#FFF6D8"/>')
    body.append('<path d="M0,700 C180,640 360,680 540,640 C620,625 680,640 720,630 V760 H0Z" fill="#6A4A5A" opacity=".7"/>')
    for i in range(9):
        x = -20 + i * 90 + chance.uniform(-10, 10)
        h = chance.uniform(130, 210)
        body.append(f'<rect x="{x:.0f}" y="{760 - h:.0f}" width="86" height="{h + 10:.0f}" fill="url(#clay2)"/>')
        if i % 3 == 1:
            body.append(f'<rect x="{x + 28:.0f}" y="{760 - h - 90:.0f}" width="30" height="96" fill="url(#clay)"/>')
            for k in range(3):
                body.append(f'<rect x="{x + 31 + k * 9:.0f}" y="{760 - h - 82:.0f}" width="5" height="40" fill="#4A2A1A"/>')
        elif i % 3 == 2:
            body.append(dome(x + 43, 760 - h, 30, "#B07A4A", tip="#E8C89A"))
    body.append('<rect x="0" y="760" width="720" height="520" fill="url(#sand)"/>')
    for i in range(6):
        x = 20 + i * 120
        body.append(f'<rect x="{x}" y="820" width="100" height="120" fill="url(#clay)"/>')
        body.append(arch(x + 30, 860, 40, 80, "#3A2418"))
        body.append(f'<rect x="{x + 44}" y="878" width="12" height="14" fill="#F4B324" opacity=".9"/>')
    body.append('<path d="M0,1000 C200,960 500,1040 720,990 V1280 H0Z" fill="#A8703E"/>')
    for i in range(5):
        x = 80 + i * 140
        body.append(f'<path d="M{x},1060 l18,-34 l18,34 z" fill="#6E9A5A"/><rect x="{x + 16}" y="1060" width="4" height="16" fill="#5A3620"/>')
    return svg(defs, body)


def panjere(chance):
    """A coloured-glass window of an old house, opened on a garden of cypresses and a blue pool."""
    defs = [gradient("room", [(0, "#5A2A2A"), (1, "#3A1A1E")]), gradient("garden", [(0, "#8FD0E8"), (0.6, "#CFEAD8"), (1, "#7FB86A")]),
            gradient("frame", [(0, "#9A6A3A"), (1, "#6A4222")], False), glow("light", "#FFE8A0", 0.5)]
    body = ['<rect width="720" height="1280" fill="url(#room)"/>']
    for y in range(0, 1280, 80):
        for x in range(0 if (y // 80) % 2 == 0 else 40, 720, 80):
            body.append(star8(x, y, 22, "#6A3434", 0.6))
    body.append(arch(70, 90, 580, 1030, "url(#frame)"))
    body.append(arch(100, 130, 520, 980, "url(#garden)"))
    body.append('<rect x="100" y="820" width="520" height="290" fill="#6EA85A"/>')
    body.append('<rect x="270" y="860" width="180" height="250" fill="#3FA7C8"/>')
    for x in (150, 220, 500, 570):
        body.append(cypress(x, 880, 260, "#1E5B4A"))
    body.append(dome(360, 760, 60, "#1FB5B0"))
    body.append('<rect x="290" y="760" width="140" height="70" fill="#E8CFA0"/>')
    colors = ["#C8323C", "#1B3A7A", "#F4B324", "#1FB5B0", "#6A3FA0"]
    for row in range(4):
        for col in range(8):
            x, y = 112 + col * 62, 300 + row * 62
            body.append(f'<rect x="{x}" y="{y}" width="58" height="58" fill="{colors[(row + col) % 5]}" opacity=".55"/>')
    for i in range(9):
        body.append(f'<rect x="{100 + i * 62 + 8}" y="300" width="6" height="520" fill="url(#frame)"/>')
    for i in range(5):
        body.append(f'<rect x="100" y="{296 + i * 62}" width="520" height="6" fill="url(#frame)"/>')
    for k in range(6):
        a = math.pi * (k + 0.5) / 6
        body.append(f'<line x1="360" y1="300" x2="{360 - 250 * math.cos(a):.0f}" y2="{300 - 160 * math.sin(a):.0f}" stroke="#6A4222" stroke-width="6"/>')
    body.append('<circle cx="360" cy="300" r="40" fill="#F4B324" opacity=".8"/>')
    body.append('<rect x="40" y="1110" width="640" height="60" rx="6" fill="url(#frame)"/>')
    body.append('<circle cx="360" cy="700" r="420" fill="url(#light)"/>')
    return svg(defs, body)


SCENES = {"Alyghapo": alyghapo, "BackBoardPlus_Mordab": mordab, "BackGroundBoards_Hill": hill,
          "Chelsoton": chelsoton, "Tarvin": tarvin, "Panjere": panjere}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in SCENES.items():
        (OUT / f"{name}.svg").write_text(draw(random.Random(name)), encoding="utf-8")


if __name__ == "__main__":
    main()
