#!/usr/bin/env python3
"""Draws the squad growth table as a PNG: simulation milliseconds per frame against soldiers, both
axes doubling, one line per results file (from bench/squad_scale.py --json), plus the aim.

    bench/plot_growth.py OUT.png LABEL=results.json [LABEL=results.json ...]

Standard library only: the picture is drawn pixel by pixel and written with zlib.
"""
import json
import math
import struct
import sys
import zlib

WIDTH, HEIGHT = 720, 480
LEFT, RIGHT, TOP, BOTTOM = 70, 20, 40, 50
COLOURS = [(200, 60, 40), (30, 110, 200), (40, 150, 60), (150, 80, 170)]
AIM = (120, 120, 120)

# 3x5 glyphs, rows top to bottom, '#' set.
FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", "..#", "..#", "..#"],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    ".": ["...", "...", "...", "...", ".#."], " ": ["...", "...", "...", "...", "..."],
    ",": ["...", "...", "...", ".#.", "#.."],
    "-": ["...", "...", "###", "...", "..."], "/": ["..#", "..#", ".#.", "#..", "#.."],
    "(": [".#.", "#..", "#..", "#..", ".#."], ")": [".#.", "..#", "..#", "..#", ".#."],
    "<": ["..#", ".#.", "#..", ".#.", "..#"], "=": ["...", "###", "...", "###", "..."],
    "a": ["...", "##.", "..#", "###", "###"], "b": ["#..", "#..", "###", "#.#", "###"],
    "c": ["...", "...", "###", "#..", "###"], "d": ["..#", "..#", "###", "#.#", "###"],
    "e": ["...", "###", "###", "#..", "###"], "f": [".##", "#..", "##.", "#..", "#.."],
    "g": ["...", "###", "#.#", "###", "..#"], "h": ["#..", "#..", "###", "#.#", "#.#"],
    "i": [".#.", "...", ".#.", ".#.", ".#."], "j": ["..#", "...", "..#", "#.#", "###"],
    "k": ["#..", "#.#", "##.", "#.#", "#.#"], "l": [".#.", ".#.", ".#.", ".#.", ".##"],
    "m": ["...", "###", "###", "#.#", "#.#"], "n": ["...", "##.", "#.#", "#.#", "#.#"],
    "o": ["...", "###", "#.#", "#.#", "###"], "p": ["...", "###", "#.#", "###", "#.."],
    "q": ["...", "###", "#.#", "###", "..#"], "r": ["...", "###", "#..", "#..", "#.."],
    "s": ["...", ".##", ".#.", "..#", "##."], "t": [".#.", "###", ".#.", ".#.", ".##"],
    "u": ["...", "#.#", "#.#", "#.#", "###"], "v": ["...", "#.#", "#.#", "#.#", ".#."],
    "w": ["...", "#.#", "#.#", "###", "###"], "x": ["...", "#.#", ".#.", ".#.", "#.#"],
    "y": ["...", "#.#", "###", "..#", "###"], "z": ["...", "###", ".#.", "#..", "###"],
}


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(b"\xff" * (width * height * 3))

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.pixels[i:i + 3] = bytes(colour)

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for s in range(int(steps) + 1):
            x = round(x0 + (x1 - x0) * s / steps)
            y = round(y0 + (y1 - y0) * s / steps)
            for dx in range(-(thick // 2), thick - thick // 2):
                for dy in range(-(thick // 2), thick - thick // 2):
                    self.dot(x + dx, y + dy, colour)

    def dashed(self, x0, y0, x1, y1, colour):
        steps = int(max(abs(x1 - x0), abs(y1 - y0), 1))
        for s in range(steps + 1):
            if (s // 6) % 2 == 0:
                self.dot(round(x0 + (x1 - x0) * s / steps), round(y0 + (y1 - y0) * s / steps), colour)

    def text(self, x, y, words, colour=(0, 0, 0), scale=2):
        for ch in words.lower():
            glyph = FONT.get(ch, FONT[" "])
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        for dx in range(scale):
                            for dy in range(scale):
                                self.dot(x + col * scale + dx, y + row * scale + dy, colour)
            x += 4 * scale

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.pixels[y * self.width * 3:(y + 1) * self.width * 3])
                       for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        with open(path, "wb") as stream:
            stream.write(b"\x89PNG\r\n\x1a\n")
            stream.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            stream.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            stream.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    series = []
    for argument in sys.argv[2:]:
        label, _, path = argument.partition("=")
        with open(path) as stream:
            results = json.load(stream)["results"]
        series.append((label, [(r["soldiers"], r["simulation_ms"]) for r in results]))
    soldiers = sorted({s for _, points in series for s, _ in points})
    values = [v for _, points in series for _, v in points]
    x_lo, x_hi = math.log2(soldiers[0]), math.log2(soldiers[-1])
    y_lo = math.floor(math.log2(min(values + [0.5])))
    y_hi = math.ceil(math.log2(max(values)))
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def px(count):
        return LEFT + (math.log2(count) - x_lo) / max(x_hi - x_lo, 1e-9) * plot_w

    def py(ms):
        return TOP + plot_h - (math.log2(ms) - y_lo) / max(y_hi - y_lo, 1e-9) * plot_h

    canvas = Canvas(WIDTH, HEIGHT)
    canvas.text(LEFT, 12, "simulation ms per frame (headless) against soldiers", scale=2)
    for exponent in range(y_lo, y_hi + 1):
        ms = 2.0 ** exponent
        y = round(py(ms))
        canvas.line(LEFT, y, WIDTH - RIGHT, y, (225, 225, 225))
        label = ("%g" % ms)
        canvas.text(LEFT - 8 - 8 * len(label), y - 5, label, (60, 60, 60))
    for count in soldiers:
        x = round(px(count))
        canvas.line(x, TOP, x, TOP + plot_h, (225, 225, 225))
        canvas.text(x - 4 * len(str(count)), TOP + plot_h + 10, str(count), (60, 60, 60))
    canvas.text(LEFT + plot_w // 2 - 28, HEIGHT - 18, "soldiers", (60, 60, 60))
    canvas.line(LEFT, TOP + plot_h, WIDTH - RIGHT, TOP + plot_h, (0, 0, 0))
    canvas.line(LEFT, TOP, LEFT, TOP + plot_h, (0, 0, 0))
    # The aim: under 0.5 ms at 200 soldiers, then at most x2.1 per doubling.
    aim = [(count, 0.5 * 2.1 ** math.log2(count / 200.0)) for count in soldiers if count >= 200]
    for (c0, v0), (c1, v1) in zip(aim, aim[1:]):
        canvas.dashed(px(c0), py(v0), px(c1), py(v1), AIM)
    legend_y = TOP + 8
    canvas.dashed(LEFT + 12, legend_y + 5, LEFT + 40, legend_y + 5, AIM)
    canvas.text(LEFT + 48, legend_y, "aim (0.5 at 200, x2.1 per doubling)", AIM)
    for index, (label, points) in enumerate(series):
        colour = COLOURS[index % len(COLOURS)]
        for (c0, v0), (c1, v1) in zip(points, points[1:]):
            canvas.line(px(c0), py(v0), px(c1), py(v1), colour, thick=3)
        for count, ms in points:
            x, y = round(px(count)), round(py(ms))
            for dx in range(-3, 4):
                for dy in range(-3, 4):
                    canvas.dot(x + dx, y + dy, colour)
        legend_y += 16
        canvas.line(LEFT + 12, legend_y + 5, LEFT + 40, legend_y + 5, colour, thick=3)
        canvas.text(LEFT + 48, legend_y, label, colour)
    canvas.png(out)


if __name__ == "__main__":
    main()
