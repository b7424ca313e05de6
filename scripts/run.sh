#!/usr/bin/env bash
# Installs what is missing, builds Hexquire and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake -S . -B build/full -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/full -j "$(nproc)"

# Until the desktop program is ready, the main job shows the bundled sample game.
exec build/full/cli/hexquire-cli dump --keep 3 build/full/sample-game/*.rep "$@"
