#!/usr/bin/env python3
"""Writes the example article file data/daten/absatz/demodb.dat of the sales
topic: 344-byte records without header, field by field, little-endian,
names in Windows-1252. Run it again only to change the example."""
import os
import struct

# name, quantity, unit price, variable unit cost
ARTICLES = [
    ("Tisch", 400, 250, 150),
    ("Stuhl", 2000, 60, 70),
    ("Regal", 500, 120, 80),
    ("Schrank", 100, 900, 600),
    ("Lampe", 1000, 40, 25),
    ("Teppich", 200, 300, 200),
    ("Spiegel", 300, 50, 30),
    ("Kissen", 1500, 10, 6),
    ("Vase", 400, 25, 15),
    ("Hocker", 500, 20, 24),
    ("Bilderrahmen", 800, 5, 3),
    ("Kerze", 2000, 2, 1),
]


def record(name, quantity, price, unit_cost):
    turnover = quantity * price
    variable_cost = quantity * unit_cost
    margin = turnover - variable_cost
    ratio = margin * 100 / turnover if turnover > 0 else 0.0
    encoded = name.encode("cp1252")
    out = bytearray()
    out += struct.pack("<B", 0)                       # flag
    out += struct.pack("<B", len(encoded)) + encoded.ljust(255, b"\0")
    out += b"\0" * 3                                  # padding
    out += struct.pack("<ddd", turnover, price, quantity)
    out += b" " + b"\0" * 3                           # group letter, padding
    out += struct.pack("<d", 0.0)                     # share
    out += struct.pack("<ddddd", unit_cost, price - unit_cost, margin, variable_cost, ratio)
    out += struct.pack("<d", ratio)                   # second ratio
    assert len(out) == 344
    return bytes(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "data", "daten", "absatz", "demodb.dat")
    with open(path, "wb") as f:
        for a in ARTICLES:
            f.write(record(*a))


if __name__ == "__main__":
    main()
