#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lumetra needs.
# Safe to run again: packages already present are left as they are. fonts-wqy-microhei gives the
# Chinese interface its glyphs (the application font, Lato, has none).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang
  qtbase5-dev qtbase5-dev-tools libqt5opengl5-dev libqt5serialport5-dev
  qtconnectivity5-dev qtmultimedia5-dev libqt5svg5-dev
  qttools5-dev qttools5-dev-tools qt5-image-formats-plugins qttranslations5-l10n
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
  libhidapi-dev libtinyobjloader-dev libbenchmark-dev
  xvfb xauth x11-utils libxcb-xtest0-dev libgl1-mesa-dri libgl-dev libegl-dev mesa-utils
  socat fonts-lato fonts-wqy-microhei python3 python3-aiosmtpd ffmpeg
  imagemagick python3-psd-tools libxml2-utils librsvg2-bin poppler-utils stress
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "[install-deps] installing: ${missing[*]}"
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
