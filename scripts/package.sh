#!/usr/bin/env bash
# Builds the release players download: dist/Vestora-<version>.zip with Vestora.asi, the player's readme,
# the changelog and the licence. The version is the build's (CMakeLists.txt); the text files come from
# docs/release/ and LICENSE, with Windows line endings so that any Notepad shows them right.
#   scripts/package.sh           build Vestora.asi, check it, make the zip and check the zip
#   scripts/package.sh --check Z check an existing zip only
set -euo pipefail
cd "$(dirname "$0")/.."

check_zip() {
  python3 - "$1" <<'PY'
import sys, zipfile
path = sys.argv[1]
expected = ["Vestora.asi", "Vestora-README.txt", "Vestora-CHANGELOG.txt", "Vestora-LICENSE.txt"]
with zipfile.ZipFile(path) as z:
    names = z.namelist()
    problems = []
    if sorted(names) != sorted(expected):
        problems.append(f"holds {names}, expected {expected}")
    else:
        if z.read("Vestora.asi")[:2] != b"MZ":
            problems.append("Vestora.asi is not a Windows DLL")
        for name in expected[1:]:
            text = z.read(name)
            if not text or b"\n" in text.replace(b"\r\n", b""):
                problems.append(f"{name} is empty or has lines not ended by CR LF")
            if b"@VERSION@" in text:
                problems.append(f"{name} still has the @VERSION@ placeholder")
        if b"Vestora.asi failed to load" not in z.read("Vestora-README.txt"):
            problems.append("the readme lacks the troubleshooting line")
    if problems:
        sys.exit(f"package: {path}: " + "; ".join(problems))
print(f"{path}: " + ", ".join(f"{i.filename} ({i.file_size} bytes)" for i in z.infolist()))
PY
}

if [ "${1:-}" = --check ]; then
  check_zip "$2"
  exit 0
fi

jobs=$(nproc 2>/dev/null || echo 2)
# MinGW and python3 (the zip writer) only; a maintainer who is not root is told what to install.
scripts/setup-deps.sh package
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs" --target Vestora
scripts/check-dll.sh build/windows/Vestora.asi

version=$(cat build/windows/VERSION)
grep -qx "$version" docs/release/CHANGELOG.txt ||
  { echo "package: docs/release/CHANGELOG.txt has no heading for version $version" >&2; exit 1; }

mkdir -p dist
zip=dist/Vestora-$version.zip
# The entries' dates are the last commit's, so the same sources make the same zip.
stamp=$(git log -1 --format=%ct 2>/dev/null || date +%s)
python3 - "$zip" "$version" "$stamp" <<'PY'
import sys, time, zipfile
path, version, stamp = sys.argv[1], sys.argv[2], int(sys.argv[3])
when = time.gmtime(max(stamp, 315532800))[:6]  # zip dates start in 1980

def text(source):
    with open(source, encoding="utf-8") as f:
        body = f.read().replace("@VERSION@", version)
    return body.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")

entries = [
    ("Vestora.asi", open("build/windows/Vestora.asi", "rb").read()),
    ("Vestora-README.txt", text("docs/release/README.txt")),
    ("Vestora-CHANGELOG.txt", text("docs/release/CHANGELOG.txt")),
    ("Vestora-LICENSE.txt", text("LICENSE")),
]
with zipfile.ZipFile(path + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
    for name, data in entries:
        info = zipfile.ZipInfo(name, when)
        info.compress_type = zipfile.ZIP_DEFLATED
        info.external_attr = 0o644 << 16
        z.writestr(info, data)
PY
mv "$zip.tmp" "$zip"
check_zip "$zip"
