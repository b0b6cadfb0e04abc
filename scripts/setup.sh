#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Morvane need, when missing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libuemf-dev fonts-liberation libgtest-dev libgmock-dev
          libbenchmark-dev lld clang)
# One query for all of them: the run script asks at every start.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
            awk '/ install ok installed$/ { print $1 }') || true
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
