#!/usr/bin/env python3
"""Writes the example material file data/daten/Beschaffung/ABC/demoABC.dat of
the procurement topic: 296-byte records without header, field by field,
little-endian, names in Windows-1252, bytes 284 to 295 zero. Run it again
only to change the example."""
import os
import struct

# material, consumption per period (pieces), purchase price per piece
MATERIALS = [
    ("Stahlblech 2 mm", 1200, 48.50),
    ("Schrauben M8", 40000, 0.12),
    ("Elektromotor 1,5 kW", 150, 320.00),
    ("Kugellager 6204", 2400, 3.80),
    ("Hydraulikzylinder", 60, 890.00),
    ("Dichtungsring", 15000, 0.25),
    ("Gehäuse Aluguss", 400, 62.00),
    ("Kabelbaum", 800, 14.90),
    ("Steuerplatine", 300, 118.00),
    ("Lack RAL 5010 (kg)", 900, 9.60),
    ("Unterlegscheiben", 60000, 0.03),
    ("Verpackungskarton", 5000, 1.10),
]


def record(name, consumption, price):
    encoded = name.encode("cp1252")
    assert len(encoded) <= 255
    out = bytearray()
    out += struct.pack("<B", 0)                                  # flag
    out += struct.pack("<B", len(encoded)) + encoded.ljust(255, b"\0")
    out += b"\0" * 3                                             # padding
    out += struct.pack("<ddd", consumption * price, price, float(consumption))
    out += b"\0" * 12                                            # letter, padding, share
    assert len(out) == 296
    return bytes(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "data", "daten", "Beschaffung", "ABC")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "demoABC.dat"), "wb") as f:
        for m in MATERIALS:
            f.write(record(*m))


if __name__ == "__main__":
    main()
