#!/usr/bin/env python3
"""Fails on any include in src/ that points up the layers or out of the core.

Each folder of src/ is one layer; LAYERS names them bottom to top. A file may include files of its own folder
or of a folder below it, never above. The platform bindings (src/host/win/, src/host/posix/) implement the
host layer and may see the whole core; <windows.h> belongs to src/host/win/ alone.
"""
import pathlib
import re
import sys

LAYERS = ["common", "host", "catalog", "look", "storage", "menu", "screens", "plugin"]
BINDINGS = ("host/win/", "host/posix/")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(rel):
    folder = rel.split("/", 1)[0] if "/" in rel else ""
    return LAYERS.index(folder) if folder in LAYERS else None


def check(src):
    errors = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(src).as_posix()
        binding = rel.startswith(BINDINGS)
        own = layer_of(rel)
        if own is None:
            errors.append(f"src/{rel}: not in a layer folder ({', '.join(LAYERS)})")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            bracket, target = m.groups()
            where = f"src/{rel}:{number}"
            if target.lower() == "windows.h":
                if not rel.startswith("host/win/"):
                    errors.append(f"{where}: <windows.h> outside src/host/win/")
                continue
            if target.startswith(("sim/", "tests/")) or target.split("/", 1)[0] in ("sim", "tests"):
                errors.append(f"{where}: includes {target}, which is not in the core")
                continue
            if not (src / target).exists():
                if bracket == '"':
                    errors.append(f"{where}: includes {target}, which is not in the core")
                continue  # a system or library header
            if binding:
                continue
            if target.startswith(BINDINGS):
                errors.append(f"{where}: includes the platform binding {target}")
                continue
            theirs = layer_of(target)
            if theirs is None:
                errors.append(f"{where}: {target} is not in a layer folder")
            elif theirs > own:
                errors.append(f"{where}: {LAYERS[own]} includes {target}, from {LAYERS[theirs]} above it")
    return errors


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    errors = check(root / "src")
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} include(s) against the layers", file=sys.stderr)
        return 1
    print("layers: every include goes down (" + " < ".join(LAYERS) + ")")
    return 0


if __name__ == "__main__":
    sys.exit(main())
