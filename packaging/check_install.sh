#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a desktop needs:
# both programs, the companion's drawing part, the print module, the .desktop file and the metainfo valid, the icon in place.
# usage: check_install.sh BUILD-FOLDER
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$1" --prefix /usr >/dev/null
for f in usr/bin/dovrel usr/bin/dovrel-tool usr/share/pixmaps/dovrel.xpm; do
  [ -e "$root/$f" ] || { echo "check_install: $f not installed" >&2; exit 1; }
done
# The print module, under the library folder the reader looks in (lib/dovrel
# beside bin/, whichever the library folder's name).
[ -n "$(find "$root/usr" -path '*/dovrel/dovrel-printer.so')" ] ||
  { echo "check_install: the print module not installed" >&2; exit 1; }
# The companion's drawing part, where dovrel-tool looks for it.
[ -x "$root/usr/libexec/dovrel/dovrel-tool-draw" ] ||
  { echo "check_install: the companion's drawing part not installed" >&2; exit 1; }
desktop-file-validate "$root/usr/share/applications/dovrel.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null
echo "check_install: installed files valid"
