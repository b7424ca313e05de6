#!/usr/bin/env bash
# Installs the build into a fresh folder and checks it as a desktop would use it: the two
# programs in bin/, the desktop entry and the AppStream metadata valid, the icon at every
# size, the help pages; then that the installed program starts. Validators that are not
# there are skipped with a message (scripts/package.sh installs them).
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" > /dev/null

fail=0
need() {
    if [ ! -e "$stage/usr/$1" ]; then
        echo "missing: $1"
        fail=1
    fi
}
need bin/hexquire
need bin/hexquire-cli
need share/applications/org.hexquire.Hexquire.desktop
need share/metainfo/org.hexquire.Hexquire.metainfo.xml
for size in 16 24 32 48 64 128 256; do
    need "share/icons/hicolor/${size}x${size}/apps/hexquire.png"
done
for page in contents index manager map options factions item-editor skill-editor \
            object-editor avatars region unit units unit-orders orders; do
    need "share/doc/hexquire/help/$page.html"
done

if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$stage/usr/share/applications/org.hexquire.Hexquire.desktop" || fail=1
else
    echo "desktop-file-validate is not installed: the desktop entry is not validated"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$stage/usr/share/metainfo/org.hexquire.Hexquire.metainfo.xml" \
        > "$stage/appstream.log" || { cat "$stage/appstream.log"; fail=1; }
else
    echo "appstreamcli is not installed: the metadata is not validated"
fi

# The entry's command is the installed program, and it starts.
exec_line=$(grep '^Exec=' "$stage/usr/share/applications/org.hexquire.Hexquire.desktop")
program=${exec_line#Exec=}
program=${program%% *}
if [ ! -x "$stage/usr/bin/$program" ]; then
    echo "the desktop entry runs $program, which is not installed"
    fail=1
fi
HEXQUIRE_HOME="$stage/home" QT_QPA_PLATFORM=offscreen \
    "$stage/usr/bin/$program" --quit-after-start || { echo "the installed program did not start"; fail=1; }
[ "$fail" -eq 0 ] && echo "installed layout ok"
exit "$fail"
