#!/usr/bin/env bash
# The shipped DLL must be a 64-bit PE whose imports are Windows system DLLs and ScriptHookV.dll only.
set -euo pipefail
dll=${1:-build/windows/Vestora.asi}
objdump=x86_64-w64-mingw32-objdump
$objdump -f "$dll" | grep -q 'file format pei-x86-64' || { echo "not a PE32+ file: $dll" >&2; exit 1; }
allowed='^(KERNEL32|USER32|ADVAPI32|msvcrt|ucrtbase|api-ms-win-.*|ntdll|ScriptHookV)\.dll$'
bad=0
while read -r name; do
  if ! echo "$name" | grep -qiE "$allowed"; then echo "unexpected import: $name" >&2; bad=1; fi
done < <($objdump -p "$dll" | awk '/DLL Name:/ {print $3}')
size=$(stat -c %s "$dll")
echo "Vestora.asi: $size bytes, imports: $($objdump -p "$dll" | awk '/DLL Name:/ {printf "%s ", $3}')"
[ "$size" -le 1048576 ] || { echo "Vestora.asi is larger than 1 MiB" >&2; bad=1; }
exit $bad
