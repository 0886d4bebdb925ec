#!/usr/bin/env bash
# Checks the shipped DLL: a 64-bit PE that imports exactly the eight ScriptHookV functions by their decorated
# names (the host exports nothing else we may use, and a plain name would not resolve in the real host),
# Windows system DLLs besides, a version block for the Properties dialog, and a size players can download.
set -euo pipefail
dll=${1:-build/windows/Vestora.asi}
objdump=x86_64-w64-mingw32-objdump
bad=0
fail() { echo "check-dll: $*" >&2; bad=1; }

$objdump -f "$dll" | grep -q 'file format pei-x86-64' || { echo "check-dll: not a PE32+ file: $dll" >&2; exit 1; }
dump=$($objdump -p "$dll")

allowed='^(KERNEL32|USER32|ADVAPI32|SHELL32|ole32|msvcrt|ucrtbase|api-ms-win-.*|ntdll|ScriptHookV)\.dll$'
dlls=$(awk '/DLL Name:/ {print $3}' <<<"$dump")
while read -r name; do
  grep -qiE "$allowed" <<<"$name" || fail "unexpected import: $name (only Windows system DLLs and ScriptHookV.dll)"
done <<<"$dlls"
[ "$(grep -ci '^ScriptHookV\.dll$' <<<"$dlls")" -eq 1 ] || fail "ScriptHookV.dll is not imported exactly once"

# The names imported from the host, one a line, as the Windows loader will look them up.
host_names=$(awk '
  /DLL Name:/ { inhost = ($3 == "ScriptHookV.dll"); next }
  inhost && /^[[:space:]]*$/ { inhost = 0; next }
  inhost && /Hint\/Ord/ { next }
  inhost { print $NF }' <<<"$dump" | sort)
expected=$(sort <<'NAMES'
?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z
?scriptUnregister@@YAXP6AXXZ@Z
?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z
?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z
?scriptWait@@YAXK@Z
?nativeInit@@YAX_K@Z
?nativePush64@@YAX_K@Z
?nativeCall@@YAPEA_KXZ
NAMES
)
if [ "$host_names" != "$expected" ]; then
  fail "ScriptHookV.dll imports differ from the eight decorated host functions:"
  diff <(echo "$expected") <(echo "$host_names") | sed -n 's/^[<>]/  &/p' >&2 || true
fi
while read -r name; do
  [ -z "$name" ] || [[ $name == \?* ]] || fail "plain (undecorated) host import: $name"
done <<<"$host_names"

# The version block: a VERSION resource (type 16) with the product name and the build's version.
grep -qE 'Type Table:' <<<"$dump" && grep -qE '^0[0-9a-f]+ +Entry: ID: 0x000010,' <<<"$dump" ||
  fail "no version resource"
strings_el=$(x86_64-w64-mingw32-strings -el "$dll")
value_of() { awk -v key="$1" 'found { print; exit } $0 == key { found = 1 }' <<<"$strings_el"; }
[ "$(value_of ProductName)" = Vestora ] || fail "version resource: ProductName is not Vestora"
[ -n "$(value_of FileDescription)" ] || fail "version resource: no FileDescription"
version_file=$(dirname "$dll")/VERSION
if [ -f "$version_file" ]; then
  version=$(cat "$version_file")
  [ "$(value_of FileVersion)" = "$version" ] || fail "version resource: FileVersion is not $version"
  [ "$(value_of ProductVersion)" = "$version" ] || fail "version resource: ProductVersion is not $version"
fi

size=$(stat -c %s "$dll")
echo "Vestora.asi: $size bytes, version $(value_of FileVersion), imports: $(tr '\n' ' ' <<<"$dlls")"
echo "  from ScriptHookV.dll: $(tr '\n' ' ' <<<"$host_names")"
[ "$size" -le 1048576 ] || fail "Vestora.asi is larger than 1 MiB"
exit $bad
