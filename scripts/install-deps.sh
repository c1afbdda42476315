#!/usr/bin/env bash
# Installs the Debian packages Tavomir needs to build and test, skipping those already present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkgconf libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-image-formats-plugins libqscintilla2-qt6-dev
  libpoppler-qt6-dev libqpdf-dev librsvg2-dev liblitehtml-dev libgumbo-dev libtiff-dev libjpeg-dev liblcms2-dev
  libpng-dev libgif-dev libwebp-dev libexif-dev libexiv2-dev libzip-dev libpugixml-dev libfreexl-dev
  libxlsxwriter-dev libqrencode-dev libpcre2-dev libcurl4-openssl-dev nlohmann-json3-dev
  libqt6sql6-odbc unixodbc libsqliteodbc
  libsqlite3-dev zlib1g-dev libzstd-dev libdeflate-dev libgs-common icc-profiles-free fonts-dejavu-core fonts-liberation2
  libcups2-dev cups cups-filters printer-driver-cups-pdf
  qpdf poppler-utils libtiff-tools zbar-tools xvfb xauth openbox pngcheck libimage-exiftool-perl ghostscript time
  clang libclang-rt-14-dev mold
  chromium inkscape libreoffice-calc-nogui
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
