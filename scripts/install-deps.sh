#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, test and run.
# Runs unattended as root; installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libpugixml-dev libusb-1.0-0-dev
  libfreetype-dev libfontconfig-dev
  fonts-arphic-uming fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-pil
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
