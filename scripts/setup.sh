#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Morvane need, when missing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libuemf-dev fonts-liberation libgtest-dev libgmock-dev
          libbenchmark-dev lld)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
