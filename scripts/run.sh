#!/usr/bin/env bash
# Installs what is missing, builds Hexquire and starts it. Arguments go to the program
# (hexquire --help lists them). Without a display it prints the sample game instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake -S . -B build/full -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/full -j "$(nproc)"

build=build/full
cli=$build/cli/hexquire-cli

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display (\$DISPLAY and \$WAYLAND_DISPLAY are unset), so Hexquire cannot" >&2
    echo "open its window. Here is the sample game's newest turn as hexquire-cli reads it:" >&2
    exec "$cli" dump --keep 3 "$build"/sample-game/*.rep
fi

# On the first start the default home folder gets the sample game, so that the map shows
# something at once. (With --home the program offers it itself.)
own_home=no
for arg in "$@"; do
    [ "$arg" = "--home" ] && own_home=yes
done
if [ "$own_home" = no ] && [ -z "$("$cli" game list 2>/dev/null)" ]; then
    mail=$(mktemp -d)
    cp "$build"/sample-game/*.rep "$mail"/
    if "$cli" game new Sample >/dev/null && "$cli" game add Sample "$mail"/*.rep >/dev/null &&
        "$cli" game read Sample >/dev/null 2>&1; then
        echo "Prepared the sample game \"Sample\"; close the game manager to see its map." >&2
    else
        echo "The sample game could not be prepared; Hexquire will offer it itself." >&2
    fi
    rm -rf "$mail"
fi
exec "$build/app/hexquire" "$@"
