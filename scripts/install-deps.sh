#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need, but
# only those that are missing, so a ready machine pays nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git python3 ccache clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev librecast-dev libssl-dev zlib1g-dev nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev
  fonts-dejavu-core fonts-noto-cjk sox
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
