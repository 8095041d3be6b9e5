#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reader started under a Hebrew desktop: the window right to left, its
# menu bar at the right end of the bar. A click there opens the File menu,
# from the right; the window as it stood is kept as a screenshot.
# usage: hebrew_interface_e2e.sh DOVREL SCREENSHOT.xwd
set -euo pipefail
dovrel=$1 screenshot=$2
name=hebrew_interface_e2e day=2026-12-18
source "$(dirname "$0")/x_session.sh"
mkdir -p "$XDG_CONFIG_HOME/dovrel"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=he_IL.UTF-8
# A face stored, so that no font dialog comes first; a window of 800 x 500.
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\r\n"FontName"="Frank Ruehl CLM"\r\n"WindowWidth"=dword:00000320\r\n"WindowHeight"=dword:000001f4\r\n' \
  >"$registry"

"${on_day[@]}" "$dovrel" &
win=$(wait_for_window) || fail "no reader window"
sleep 1
xwd -id "$win" -silent >"$screenshot"
eval "$(xdotool getwindowgeometry --shell "$win")"
popups() { LC_ALL=C xwininfo -root -children | grep -c '("dovrel" "Dovrel")' || true; }
before=$(popups)
# A click the window is not ready for yet is tried again.
for _ in 1 2 3; do
  xdotool mousemove $((X + WIDTH - 15)) $((Y + 12)) click 1
  for _ in $(seq 30); do [ "$(popups)" -gt "$before" ] && break 2; sleep 0.1; done
done
[ "$(popups)" -gt "$before" ] || fail "a click at the right end of the bar opened no menu"
# The menu hangs from the right: its right edge near the window's.
menu=$(LC_ALL=C xwininfo -root -children | grep '("dovrel" "Dovrel")' | grep -v " ${WIDTH}x${HEIGHT}+" | head -1)
geometry=$(grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' <<<"$menu" | head -1)
width=${geometry%%x*} left=$(cut -d+ -f2 <<<"$geometry")
[ $((left + width)) -gt $((X + WIDTH * 3 / 4)) ] || fail "the menu opened at $geometry, not at the right of a ${WIDTH}-pixel window"
echo "hebrew_interface_e2e: the File menu opened at $geometry in a window of ${WIDTH}x${HEIGHT}"
