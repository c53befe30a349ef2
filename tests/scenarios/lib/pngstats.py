#!/usr/bin/env python3
"""Prints facts about a region of a PNG screenshot: its mean colour and how many distinct colours it has.

    pngstats.py FILE X0 Y0 X1 Y1      (fractions of the width and height, origin top left)
prints "R G B DISTINCT". Reads 8-bit RGB and RGBA PNGs, the form the game's screenshots take."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def main():
    path, *box = sys.argv[1:]
    width, height, channels, rows = read_png(path)
    x0, y0, x1, y1 = (float(v) for v in box)
    xs = range(int(x0 * width), max(int(x1 * width), int(x0 * width) + 1))
    ys = range(int(y0 * height), max(int(y1 * height), int(y0 * height) + 1))
    total, seen, n = [0, 0, 0], set(), 0
    for y in ys:
        for x in xs:
            px = tuple(rows[y][x * channels:x * channels + 3])
            seen.add(px)
            for k in range(3):
                total[k] += px[k]
            n += 1
    print(" ".join(str(round(t / n)) for t in total), len(seen))


if __name__ == "__main__":
    main()
