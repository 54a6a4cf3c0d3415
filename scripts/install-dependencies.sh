#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and only what is missing. Run as root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libssl-dev libopenal-dev libopenal1
  libcpp-httplib-dev libsqlite3-dev libpq-dev postgresql
  libx11-dev libxi-dev
  googletest libgtest-dev libbenchmark-dev
  lua5.4 python3
  clang libclang-rt-14-dev
  xvfb xauth xdotool
  desktop-file-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
