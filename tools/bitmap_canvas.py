"""A small palette canvas for the programs' authored bitmaps, written as palette PNG or 8-bit BMP files.

    from bitmap_canvas import Canvas
    canvas = Canvas(16, 16, {"black": (0, 0, 0), "blue": (0, 0, 255)})
    canvas.rect(2, 2, 14, 14, "blue")
    canvas.write_png("out.png")

Colours are named in the palette given (or given as palette indexes); the first palette entry is the
background. Only the standard library is used, so the pictures can be drawn again anywhere.
"""
import struct
import zlib

# A 5 x 7 pixel font of the letters the pictures use, drawn by hand.
GLYPHS = {
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "l": ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    "q": ["00000", "01111", "10001", "10001", "01111", "00001", "00001"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "n": ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "G": ["01111", "10000", "10000", "10111", "10001", "10001", "01111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "m": ["00000", "00000", "11010", "10101", "10101", "10101", "10101"],
    "s": ["00000", "00000", "01111", "10000", "01110", "00001", "11110"],
    "o": ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height, colours, background=0):
        """colours: a list of (r, g, b) or a dict name -> (r, g, b), at most 256 entries."""
        self.width, self.height = width, height
        if isinstance(colours, dict):
            self.palette = list(colours.values())
            self.index_of = {name: i for i, name in enumerate(colours)}
        else:
            self.palette = list(colours)
            self.index_of = {}
        assert len(self.palette) <= 256
        self.pixels = [[self.colour(background)] * width for _ in range(height)]

    def add_colour(self, name, rgb):
        self.index_of[name] = len(self.palette)
        self.palette.append(rgb)
        assert len(self.palette) <= 256

    def colour(self, colour):
        return self.index_of[colour] if isinstance(colour, str) else colour

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = self.colour(colour)

    def rect(self, x0, y0, x1, y1, colour):
        """Fills x0 <= x < x1, y0 <= y < y1."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def polygon(self, points, colour):
        """Fills a polygon by scanlines through pixel centres (even-odd rule)."""
        for y in range(self.height):
            yc = y + 0.5
            crossings = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    crossings.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for left, right in zip(crossings[::2], crossings[1::2]):
                for x in range(int(left + 0.5), int(right + 0.5)):
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        """A one-pixel line (Bresenham)."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def outline(self, points, colour):
        for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
            self.line(xa, ya, xb, yb, colour)

    def text(self, x, y, string, scale, colour, shadow=None):
        """The string in the 5 x 7 font, each pixel a scale x scale square, 6 x scale apart."""
        for ch in string:
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        if shadow:
                            self.rect(x + col * scale + 2, y + row * scale + 2, x + (col + 1) * scale + 2,
                                      y + (row + 1) * scale + 2, shadow)
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                  y + (row + 1) * scale, colour)
            x += 6 * scale

    def paste(self, other, x0, y0):
        """Copies another canvas of the same palette with its top left at (x0, y0)."""
        for y in range(other.height):
            for x in range(other.width):
                self.put(x0 + x, y0 + y, other.pixels[y][x])

    def write_bmp8(self, path):
        """A BITMAPINFOHEADER bitmap of 8 bits per pixel (256 colours), rows bottom-up, each padded to 4 bytes."""
        palette = self.palette + [(0, 0, 0)] * (256 - len(self.palette))
        row_bytes = (self.width + 3) // 4 * 4
        bits = b"".join(bytes(self.pixels[y]) + b"\0" * (row_bytes - self.width)
                        for y in range(self.height - 1, -1, -1))
        colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
        offset = 14 + 40 + len(colour_table)
        header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 8, 0, len(bits), 2835, 2835, 256, 0)
        with open(path, "wb") as out:
            out.write(header + info + colour_table + bits)

    def write_png(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        palette = self.palette + [(0, 0, 0)] * (256 - len(self.palette))
        raw = b"".join(b"\x00" + bytes(row) for row in self.pixels)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 3, 0, 0, 0))
        png += chunk(b"PLTE", b"".join(bytes(rgb) for rgb in palette))
        png += chunk(b"IDAT", zlib.compress(raw, 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as out:
            out.write(png)
