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


# The dumps list no camo components. The game names them after their Mk II weapon: ten patterns ("_CAMO",
# then "_CAMO_02" to "_CAMO_10") and the patriotic one ("_CAMO_IND_01"); the two pistols' slides take the
# same patterns apart, each name ending in "_SLIDE". A weapon wears one camo at a time (and a slide one).
CAMO_PATTERNS = ["_CAMO"] + [f"_CAMO_{i:02d}" for i in range(2, 11)] + ["_CAMO_IND_01"]
CAMO_SLIDE_WEAPONS = {"WEAPON_PISTOL_MK2", "WEAPON_SNSPISTOL_MK2"}


def camo_components(weapon: str):
    """The camo components of a weapon, as (name, on the slide) pairs; none for a weapon that is no Mk II."""
    if not weapon.startswith("WEAPON_") or not weapon.endswith("_MK2"):
        return []
    base = "COMPONENT_" + weapon[len("WEAPON_"):]
    camos = [(base + pattern, False) for pattern in CAMO_PATTERNS]
    if weapon in CAMO_SLIDE_WEAPONS:
        camos += [(base + pattern + "_SLIDE", True) for pattern in CAMO_PATTERNS]
    return camos
