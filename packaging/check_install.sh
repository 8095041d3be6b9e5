#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and checks what a desktop needs:
# both programs, the companion's drawing part, the print module, the .desktop file and the metainfo valid
# (the metainfo without even a pedantic remark), the icon in the hicolor
# theme at every size under the desktop entry's icon name, the manual pages,
# the shell completion, the copyright file and the changelog in place.
# usage: check_install.sh BUILD-FOLDER
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$1" --prefix /usr >/dev/null
for f in usr/bin/dovrel usr/bin/dovrel-tool \
         usr/share/man/man1/dovrel.1.gz usr/share/man/man1/dovrel-tool.1.gz \
         usr/share/bash-completion/completions/dovrel-tool \
         usr/share/doc/dovrel/copyright usr/share/doc/dovrel/changelog.gz; do
  [ -e "$root/$f" ] || { echo "check_install: $f not installed" >&2; exit 1; }
done
# The print module, in a dovrel folder under the library folder (whichever
# its name), which the reader finds from bin/.
[ -n "$(find "$root/usr" -path '*/dovrel/dovrel-printer.so')" ] ||
  { echo "check_install: the print module not installed" >&2; exit 1; }
# The companion's drawing part, where dovrel-tool looks for it.
[ -x "$root/usr/libexec/dovrel/dovrel-tool-draw" ] ||
  { echo "check_install: the companion's drawing part not installed" >&2; exit 1; }
desktop-file-validate "$root/usr/share/applications/dovrel.desktop"
# Each size a PNG of that many pixels each way (its width and height are
# bytes 16 to 23 of the file), and the SVG.
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/dovrel.desktop")
hicolor=$root/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
  png=$hicolor/${size}x$size/apps/$icon.png
  [ -e "$png" ] || { echo "check_install: ${png#"$root"/} not installed" >&2; exit 1; }
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$png" | xargs)" = "$size $size" ] ||
    { echo "check_install: ${png#"$root"/} is not $size x $size" >&2; exit 1; }
done
[ -e "$hicolor/scalable/apps/$icon.svg" ] || { echo "check_install: the scalable icon not installed" >&2; exit 1; }
remarks=$(appstreamcli validate --pedantic --no-net "$root"/usr/share/metainfo/*.metainfo.xml) ||
  { echo "$remarks" >&2; exit 1; }
! grep -q '^[EWIP]: ' <<<"$remarks" || { echo "$remarks" >&2; exit 1; }
echo "check_install: installed files valid"
