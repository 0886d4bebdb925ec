#!/usr/bin/env bash
# Runs the wine runner: it loads the shipped Vestora.asi alone, as the game does, and the plug-in's import
# brings in the stand-in ScriptHookV.dll beside the runner.
set -euo pipefail
dir=${1:-build/windows}
export WINEPREFIX=${WINEPREFIX:-$PWD/build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY=
mkdir -p "$WINEPREFIX"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
fi
cd "$dir"
timeout 300 wine vestora-wine-runner.exe Vestora.asi
