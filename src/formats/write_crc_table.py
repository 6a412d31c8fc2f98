"""Writes the CRC-16 table of the polynomial 0x8005 to each file named on the command line."""

import pathlib
import sys

POLYNOMIAL = 0x8005


def entry(index):
    crc = index << 8
    for _ in range(8):
        crc = (crc << 1 ^ (POLYNOMIAL if crc & 0x8000 else 0)) & 0xFFFF
    return crc


table = b"".join(entry(index).to_bytes(2, "big") for index in range(256))
for path in map(pathlib.Path, sys.argv[1:]):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(f"{byte:X}\n" for byte in table))
