#!/usr/bin/env bash
# Builds the program, checks the installed layout (desktop entry, AppStream metadata, icons,
# help pages) and makes the Debian package with CPack, into build/package.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

# The validators of the desktop's files.
if ! command -v desktop-file-validate > /dev/null || ! command -v appstreamcli > /dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq || true
    $sudo apt-get install -y -qq desktop-file-utils appstream
fi

jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DHEXQUIRE_BENCH=OFF
cmake --build build/package -j "$jobs" --target hexquire hexquire-cli hq_icons
./tests/install/check-install.sh build/package
(cd build/package && cpack -G DEB)
deb=$(ls build/package/hexquire_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "Package: $deb"
