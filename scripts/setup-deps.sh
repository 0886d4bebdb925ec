#!/usr/bin/env bash
# Installs what building and testing Vestora needs on Debian, when it is missing (as root, with apt-get).
# scripts/setup-deps.sh play: only what the playground needs.
# scripts/setup-deps.sh package: only what the release zip needs.
set -euo pipefail

# "play": only what the playground needs (the simulator build); "package": the MinGW cross build of
# Vestora.asi and python3, which writes the zip; anything else: everything.
if [ "${1:-}" = play ]; then
  packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev
    libcairo2-dev fonts-dejavu-core
  )
elif [ "${1:-}" = package ]; then
  packages=(
    cmake ninja-build python3
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  )
else
  packages=(
    cmake ninja-build g++ pkg-config python3
    libgtest-dev libgmock-dev libbenchmark-dev
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64
    libcairo2-dev fonts-dejavu-core
    clang libclang-rt-14-dev
    clang-format tmux valgrind
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root, or install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
