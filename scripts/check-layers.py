#!/usr/bin/env python3
"""Fails on any include in src/ that points up the layers or out of the core.

A file may include files of its own layer or below. The layers, bottom to top, are named in LAYERS; a file's
layer is the first pattern in FILES that matches its path (without the .h/.cpp ending).
"""
import pathlib
import re
import sys

LAYERS = ["common", "host", "catalogues", "look and file", "menu kit", "screens", "menu controller",
          "script loop"]

FILES = [
    ("common/", 0),
    ("catalog/", 2),
    ("look/", 3),
    ("screens/", 5),
    ("plugin/menu_controller", 6),
    ("plugin/", 7),
    ("plugin/plugin", 7),
    ("host/", 1),
    ("catalog/ped_catalog", 2),
    ("catalog/weapon_list", 2),
    ("catalog/weapon_catalog", 2),
    ("catalog/tattoo_catalog", 2),
    ("look/appearance", 3),
    ("look/weapon_apply", 3),
    ("look/tattoo_apply", 3),
    ("look/skin_switch", 3),
    ("look/addon_peds", 3),
    ("look/addon_ped_parser", 3),
    ("screens/save_load", 5),
    ("storage/", 3),
    ("menu/draw", 4),
    ("menu/menu_state", 4),
    ("menu/editor_grid", 4),
    ("plugin/menu_controller", 6),
    ("menu/", 5),
    ("appearance/", 5),
    ("tattoos/", 5),
    ("weapons/", 5),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def layer_of(rel):
    stem = rel.rsplit(".", 1)[0]
    for prefix, layer in FILES:
        if stem.startswith(prefix):
            return layer
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    src = root / "src"
    errors = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(src).as_posix()
        if rel.startswith(("host/win/", "host/posix/")):
            continue  # the platform bindings implement the host layer and may see the whole core
        own = layer_of(rel)
        if own is None:
            errors.append(f"src/{rel}: no layer assigned (add it to FILES in {sys.argv[0]})")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if line.lstrip().startswith("#include <") and not (src / target).exists():
                if target.lower() == "windows.h":
                    errors.append(f"src/{rel}:{number}: <windows.h> outside src/host/win/")
                continue
            if not (src / target).exists():
                errors.append(f"src/{rel}:{number}: includes {target}, which is not in the core")
                continue
            theirs = layer_of(target)
            if theirs is None:
                errors.append(f"src/{rel}:{number}: {target} has no layer")
            elif theirs > own:
                errors.append(f"src/{rel}:{number}: {LAYERS[own]} includes {target} ({LAYERS[theirs]}), "
                              "a layer above it")
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} include(s) against the layers", file=sys.stderr)
        return 1
    print("layers: every include goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
