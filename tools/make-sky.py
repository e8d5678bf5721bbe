#!/usr/bin/env python3
"""Paints the game's pictures: the landscape under the planes (assets/sky.bmp,
640 x 480, seen from above: fields, a river, woods, a road and a few farms)
and the window icon (assets/icon.bmp, 32 x 32, a red biplane on the magenta
colour key). Standard library only; a fixed seed gives the same files on
every run.

Usage: tools/make-sky.py [output directory, default: assets next to tools]
"""
import math
import os
import random
import struct
import sys

W, H = 640, 480
SEED = 1917


# ---------------------------------------------------------------- files

def write_bmp(path, width, height, pixel):
    """24-bit bottom-up Windows bitmap; pixel(x, y) gives (r, g, b)."""
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(stride - width * 3)
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(v + 0.5)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, k):
    return tuple(v * k for v in c)


# ---------------------------------------------------------------- noise

class ValueNoise:
    """Smooth noise: random values on a grid, blended with a smoothstep."""

    def __init__(self, rng, cell):
        self.cell = cell
        self.cols = W // cell + 3
        self.rows = H // cell + 3
        self.v = [rng.random() for _ in range(self.cols * self.rows)]

    def at(self, x, y):
        fx, fy = x / self.cell + 1, y / self.cell + 1
        fx = min(max(fx, 0), self.cols - 1.001)
        fy = min(max(fy, 0), self.rows - 1.001)
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        i = iy * self.cols + ix
        a, b = self.v[i], self.v[i + 1]
        c, d = self.v[i + self.cols], self.v[i + self.cols + 1]
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty


# ---------------------------------------------------------------- fields

FIELD_COLOURS = [
    ((112, 156, 70), 5),   # meadow
    ((132, 170, 82), 4),   # young grass
    ((92, 138, 62), 3),    # pasture
    ((150, 176, 92), 2),   # pale green
    ((196, 176, 104), 3),  # ripe wheat
    ((178, 150, 92), 2),   # stubble
    ((146, 114, 78), 2),   # ploughed earth
    ((206, 194, 96), 1),   # rape in flower
]
HEDGE = (64, 94, 48)


class Fields:
    """A patchwork of fields: cells around jittered sites on a tilted grid,
    each with its own colour and its furrows in its own direction."""

    def __init__(self, rng):
        self.angle = math.radians(14)
        self.ca, self.sa = math.cos(self.angle), math.sin(self.angle)
        self.cw, self.ch = 96.0, 64.0
        self.sites = {}
        colours = [c for c, n in FIELD_COLOURS for _ in range(n)]
        for gy in range(-4, 13):
            for gx in range(-4, 12):
                u = (gx + 0.5 + rng.uniform(-0.38, 0.38)) * self.cw
                v = (gy + 0.5 + rng.uniform(-0.38, 0.38)) * self.ch
                base = rng.choice(colours)
                furrow = rng.uniform(0, math.pi)
                self.sites[(gx, gy)] = (u, v, base, math.cos(furrow), math.sin(furrow), rng.uniform(0.9, 1.08))

    def local(self, x, y):
        return x * self.ca + y * self.sa, -x * self.sa + y * self.ca

    def nearest_two(self, x, y):
        u, v = self.local(x, y)
        gx, gy = int(math.floor(u / self.cw)), int(math.floor(v / self.ch))
        best = second = 1e18
        site = None
        for j in (gy - 1, gy, gy + 1):
            for i in (gx - 1, gx, gx + 1):
                s = self.sites.get((i, j))
                if s is None:
                    continue
                du, dv = (u - s[0]) / self.cw, (v - s[1]) / self.ch
                d = du * du + dv * dv
                if d < best:
                    best, second, site = d, best, s
                elif d < second:
                    second = d
        return site, best, second

    def colour(self, x, y, warp_x, warp_y, grain):
        wx, wy = x + warp_x, y + warp_y
        site, d1, d2 = self.nearest_two(wx, wy)
        _, base, fc, fs, bright = site[0], site[2], site[3], site[4], site[5]
        furrows = math.sin((wx * fc + wy * fs) * 1.25)
        c = scale(base, bright * (1 + 0.045 * furrows) * (0.93 + 0.14 * grain))
        # Edge strength: how near the border to the next field (normalised cells).
        # Hedges thin out and thicken along the way, as the grain says.
        edge = (math.sqrt(d2) - math.sqrt(d1)) * 40
        if edge < 1.0:
            t = max(0.0, edge - 0.15) / 0.85
            return mix(c, HEDGE, (1 - t) * (0.35 + 0.65 * grain))
        return c


# ---------------------------------------------------------------- curves

def curve_points(f, t0, t1, step=0.5):
    pts = []
    t = t0
    while t <= t1:
        pts.append(f(t))
        t += step
    return pts


def distance_field(points, reach):
    """Distance from each pixel to the nearest point of a dense polyline,
    within `reach`; farther pixels hold a large value."""
    far = 1e9
    dist = [far] * (W * H)
    r = int(math.ceil(reach))
    for (px, py) in points:
        x0, x1 = max(int(px) - r, 0), min(int(px) + r + 1, W - 1)
        y0, y1 = max(int(py) - r, 0), min(int(py) + r + 1, H - 1)
        for y in range(y0, y1 + 1):
            dy = y + 0.5 - py
            base = y * W
            for x in range(x0, x1 + 1):
                dx = x + 0.5 - px
                d = dx * dx + dy * dy
                if d < dist[base + x]:
                    dist[base + x] = d
    return [math.sqrt(d) if d < far else far for d in dist]


def river_centre(t):
    # t runs down the picture; the river winds from the top edge to the bottom.
    x = 232 + 70 * math.sin(t / 78 + 0.6) + 26 * math.sin(t / 29 + 2.1) + 0.25 * t
    return (x, t)


def river_width(y):
    return 6.0 + 1.6 * math.sin(y / 41) + 0.8 * math.sin(y / 13 + 1)


def road_centre(t):
    # t runs across the picture, left to right.
    y = 318 + 36 * math.sin(t / 120 + 0.4) + 12 * math.sin(t / 47 + 1.3) - 0.12 * t
    return (t, y)


def track_centre(t):
    # A farm track from the road up to the north-east.
    x = 470 + 0.35 * t + 14 * math.sin(t / 35)
    return (x, 298 - t)


# ---------------------------------------------------------------- woods

def make_trees(rng, blocked):
    """Tree crowns: woods as clusters, single trees along the way."""
    trees = []
    woods = [(70, 90, 60), (560, 70, 55), (420, 190, 45), (110, 400, 62), (590, 420, 50),
             (330, 430, 34), (40, 250, 30), (520, 260, 26)]
    for cx, cy, radius in woods:
        lobes = [(cx + rng.uniform(-0.6, 0.6) * radius, cy + rng.uniform(-0.6, 0.6) * radius,
                  radius * rng.uniform(0.45, 0.8)) for _ in range(5)]
        count = int(radius * radius / 9)
        for _ in range(count):
            lx, ly, lr = rng.choice(lobes)
            a, d = rng.uniform(0, 2 * math.pi), lr * math.sqrt(rng.random())
            trees.append((lx + d * math.cos(a), ly + d * math.sin(a), rng.uniform(3.2, 5.6)))
    for _ in range(70):
        trees.append((rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2.8, 4.2)))
    return [t for t in trees if not blocked(t[0], t[1], t[2])]


def crown_colour(rng):
    g = rng.uniform(0, 1)
    return (34 + 22 * g, 78 + 34 * g, 30 + 12 * g)


# ---------------------------------------------------------------- the landscape

def paint_landscape():
    rng = random.Random(SEED)
    fields = Fields(rng)
    warp_a, warp_b = ValueNoise(rng, 40), ValueNoise(rng, 40)
    grain_big, grain_small = ValueNoise(rng, 60), ValueNoise(rng, 9)

    river = distance_field(curve_points(river_centre, -20, H + 20), 16)
    road = distance_field(curve_points(road_centre, -20, W + 20), 8)
    track = distance_field(curve_points(track_centre, 0, 300), 5)

    img = [None] * (W * H)
    for y in range(H):
        for x in range(W):
            grain = 0.65 * grain_big.at(x, y) + 0.35 * grain_small.at(x, y)
            c = fields.colour(x, y, (warp_a.at(x, y) - 0.5) * 14, (warp_b.at(x, y) - 0.5) * 14, grain)
            img[y * W + x] = c

    paint_track(img, track)
    paint_river(img, river, grain_small)
    blocked = lambda x, y, r: (not (0 <= x < W and 0 <= y < H)) or \
        river[int(y) * W + int(x)] < river_width(y) + r + 3 or \
        road[int(y) * W + int(x)] < 4 + r + 1 or track[int(y) * W + int(x)] < 2 + r
    trees = make_trees(rng, blocked)
    paint_tree_shadows(img, trees)
    paint_road(img, road, river)
    paint_farms(img, rng, river, road)
    paint_trees(img, rng, trees)
    return img


def paint_river(img, river, grain):
    deep, shallow, bank = (44, 88, 138), (78, 128, 166), (176, 166, 120)
    for i, d in enumerate(river):
        y = i // W
        w = river_width(y)
        if d > w + 2.2:
            continue
        x = i % W
        if d <= w:
            t = d / w
            c = mix(deep, shallow, t * t)
            ripple = math.sin(x * 0.9 + y * 0.35 + 3 * grain.at(x, y))
            c = scale(c, 1 + 0.05 * ripple)
            if d > w - 1:
                c = mix(c, shallow, 0.5)
        else:
            c = mix(bank, img[i], (d - w) / 2.2 * 0.7)
        img[i] = c


def paint_road(img, road, river):
    asphalt, verge, line = (122, 120, 114), (172, 164, 138), (190, 186, 170)
    half = 3.6
    for i, d in enumerate(road):
        if d > half + 1.2:
            continue
        x, y = i % W, i // W
        over_water = river[i] < river_width(y) + 2.5
        if d <= half:
            c = asphalt
            if d < 0.5 and (x // 7) % 2 == 0:
                c = line
            if over_water:  # the bridge deck, a little lighter, with parapets
                c = (150, 146, 136) if d < half - 1 else (92, 88, 82)
        else:
            c = (70, 68, 64) if over_water else mix(verge, img[i], (d - half) / 1.2 * 0.6)
        img[i] = c


def paint_track(img, track):
    dirt = (168, 146, 104)
    for i, d in enumerate(track):
        if d < 1.6:
            img[i] = mix(dirt, img[i], d / 1.6 * 0.5)


def fill_disc(img, cx, cy, r, colour_at):
    for y in range(max(int(cy - r), 0), min(int(cy + r) + 1, H - 1) + 1):
        for x in range(max(int(cx - r), 0), min(int(cx + r) + 1, W - 1) + 1):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d2 = dx * dx + dy * dy
            if d2 <= r * r:
                i = y * W + x
                img[i] = colour_at(img[i], dx / r, dy / r, math.sqrt(d2) / r)


def paint_tree_shadows(img, trees):
    for x, y, r in trees:
        fill_disc(img, x + r * 0.55, y + r * 0.55, r, lambda c, dx, dy, d: scale(c, 0.62))


def paint_trees(img, rng, trees):
    for x, y, r in sorted(trees, key=lambda t: t[1]):
        base = crown_colour(rng)

        def shade(old, dx, dy, d, base=base):
            light = 1.0 - 0.38 * (dx + dy) * 0.5 - 0.25 * d * d
            c = scale(base, light)
            if d > 0.86:
                c = mix(c, old, 0.35)  # soft rim
            return c
        fill_disc(img, x, y, r, shade)


def paint_farms(img, rng, river, road):
    farms = [(148, 300, 0.2), (384, 270, -0.25), (520, 352, 0.1), (446, 104, 0.5)]
    for fx, fy, ang in farms:
        # A yard, a red-roofed house and a grey barn beside it.
        paint_box(img, fx, fy, 26, 20, ang, lambda u, v: (150, 140, 112))
        paint_roof(img, fx - 4, fy - 2, 14, 8, ang, (168, 64, 46))
        paint_roof(img, fx + 7, fy + 4, 9, 12, ang + math.pi / 2, (118, 116, 112))


def paint_box(img, cx, cy, w, h, ang, colour):
    ca, sa = math.cos(ang), math.sin(ang)
    r = int(math.hypot(w, h) / 2) + 1
    for y in range(max(int(cy) - r, 0), min(int(cy) + r, H - 1) + 1):
        for x in range(max(int(cx) - r, 0), min(int(cx) + r, W - 1) + 1):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            u, v = dx * ca + dy * sa, -dx * sa + dy * ca
            if abs(u) <= w / 2 and abs(v) <= h / 2:
                c = colour(u / (w / 2), v / (h / 2))
                if c is not None:
                    img[y * W + x] = c


def paint_roof(img, cx, cy, w, h, ang, tile):
    # Shadow to the lower right, then two roof halves split along the ridge.
    paint_box(img, cx + 2, cy + 2, w, h, ang, lambda u, v: (60, 70, 44))
    paint_box(img, cx, cy, w, h, ang,
              lambda u, v: scale(tile, 1.12 if v < 0 else 0.82) if abs(v) > 0.1 else scale(tile, 0.7))


def to_rgb(c):
    return (clamp8(c[0]), clamp8(c[1]), clamp8(c[2]))


# ---------------------------------------------------------------- the icon

ICON = 32
KEY = (255, 0, 255)  # the transparent colour key


def icon_shapes(x, y):
    """The colour of the biplane at point (x, y) of the 32 x 32 square, seen
    from above with the nose up, or None where the sky shows through."""
    red, dark, light = (206, 32, 28), (128, 18, 20), (236, 84, 64)
    # Propeller: a grey blur in front of the nose.
    if 1.2 <= y <= 2.6 and abs(x - 16) <= 6.5:
        return (176, 176, 176)
    # Roundels near the upper wing tips.
    for rx in (6.5, 25.5):
        d = math.hypot(x - rx, y - 11.6)
        if d <= 2.3:
            return (36, 60, 160) if d <= 1.1 else (244, 244, 244)
    # Upper wing: straight, rounded tips.
    if 9 <= y <= 14.2 and (abs(x - 16) <= 12.5 or math.hypot(abs(x - 16) - 12.5, y - 11.6) <= 2.6):
        if y >= 13.4:
            return dark
        return light if y <= 9.8 else red
    # Cockpit behind the upper wing.
    if math.hypot(x - 16, y - 16.2) <= 1.7:
        return (40, 30, 30)
    # Fuselage: round nose, tapering to the tail.
    if 3 <= y <= 28:
        half = 3.2 if y < 18 else 3.2 - (y - 18) * 0.19
        if y < 5:
            half = 1.8 + (y - 3) * 0.7
        if abs(x - 16) <= half:
            return light if x < 15.4 else red
    # Lower wing, staggered behind, its trailing part showing.
    if 14.2 < y <= 17 and abs(x - 16) <= 12 and \
            (abs(x - 16) <= 10 or math.hypot(abs(x - 16) - 10, y - 15) <= 2.2):
        return dark
    # Tailplane and fin.
    if 24 <= y <= 27.5 and abs(x - 16) <= 6.5 - max(0, y - 26) * 1.5:
        return red if y < 27 else dark
    if 22 <= y <= 30 and abs(x - 16) <= 0.7:
        return dark
    return None


def paint_icon():
    # Four by four samples per pixel; a pixel is opaque when most samples hit.
    img = []
    for py in range(ICON):
        for px in range(ICON):
            hits = []
            for sy in range(4):
                for sx in range(4):
                    c = icon_shapes(px + (sx + 0.5) / 4, py + (sy + 0.5) / 4)
                    if c is not None:
                        hits.append(c)
            if len(hits) >= 8:
                img.append(tuple(sum(c[i] for c in hits) / len(hits) for i in range(3)))
            else:
                img.append(KEY)
    return img


# ---------------------------------------------------------------- main

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    os.makedirs(out, exist_ok=True)
    sky = paint_landscape()
    write_bmp(os.path.join(out, "sky.bmp"), W, H, lambda x, y: to_rgb(sky[y * W + x]))
    icon = paint_icon()
    write_bmp(os.path.join(out, "icon.bmp"), ICON, ICON, lambda x, y: to_rgb(icon[y * ICON + x]))


if __name__ == "__main__":
    main()
