"""What the generators share: the game's name hash and reading a tab-separated game-data dump."""

import csv
import sys


def name_hash(name: str) -> int:
    """The game's 32-bit name hash: Jenkins one-at-a-time over the lower-cased name."""
    h = 0
    for byte in name.lower().encode("ascii"):
        h = (h + byte) & 0xFFFFFFFF
        h = (h + (h << 10)) & 0xFFFFFFFF
        h ^= h >> 6
    h = (h + (h << 3)) & 0xFFFFFFFF
    h ^= h >> 11
    h = (h + (h << 15)) & 0xFFFFFFFF
    return h


def read_rows(path, columns):
    """The rows of a dump whose header names exactly these columns; stops on any other shape."""
    with open(path, newline="", encoding="ascii") as f:
        reader = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        header = next(reader)
        if header != columns:
            sys.exit(f"{path}: expected columns {columns}, found {header}")
        rows = []
        for line, row in enumerate(reader, start=2):
            if not row:
                continue
            if len(row) != len(columns):
                sys.exit(f"{path}:{line}: expected {len(columns)} fields, found {len(row)}")
            rows.append(row)
        return rows
