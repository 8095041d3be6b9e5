#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reader's Ctrl shortcuts under a Hebrew-only keyboard layout, with real
# key presses: Ctrl and the keys of N, D and C (which type mem, gimel and bet
# there) turn Night Mode on, open the contents and copy the lesson. Then a
# word typed in the search dialog with the Hebrew keys lists its hits as the
# companion does, and Enter on the third row opens that hit.
# The X server runs with -noreset, or it would drop the layout as soon as
# setxkbmap disconnects.
# usage: hebrew_layout_e2e.sh DOVREL X-CLOSE-WINDOW CLIPBOARD-TEXT DOVREL-TOOL
set -euo pipefail
dovrel=$1 close_window=$2 clipboard_text=$3 tool=$4
name=hebrew_layout_e2e day=2026-12-18
source "$(dirname "$0")/x_session.sh"

setxkbmap il
setxkbmap -query | grep -Eq '^layout: +il$' || fail "the X server kept its layout: $(setxkbmap -query | grep layout)"

"${on_day[@]}" "$dovrel" & first=$!
win=$(wait_for_window "$pattern") || fail "no reader window"
# No face stored yet: the font dialog comes first.
dialog=$(wait_for_window "^Choose Font\$") || fail "no font dialog on the first start"
focus_window "$dialog" || fail "the font dialog never took the focus"
xdotool key Escape
sleep 0.5
focus_window "$win" || fail "the window never took the focus"
sleep 0.3

xdotool key ctrl+hebrew_gimel
contents=$(wait_for_window "^Contents\$") || fail "Ctrl with the key of D (gimel) opened no contents"
focus_window "$contents" || fail "the contents never took the focus"
xdotool key Escape
sleep 0.5
focus_window "$win" || fail "the window did not take the focus back"
xdotool key ctrl+hebrew_bet
sleep 0.3
copied=""
for _ in $(seq 20); do copied=$("$clipboard_text") && break; sleep 0.2; done
[ -n "$copied" ] || fail "Ctrl with the key of C (bet) put no text on the clipboard"
xdotool key ctrl+hebrew_mem
sleep 0.3
"$close_window" "$win"
wait "$first" || fail "the reader exited with $?"
grep -qi '^"NightMode"=dword:00000001' "$registry" || fail "Ctrl with the key of N (mem) left Night Mode off: $(grep -i NightMode "$registry")"

# Shin, pe, he: the companion's third hit is where the third row goes.
third=$("${on_day[@]}" "$tool" search "שפה" | sed -n 3p | cut -d' ' -f1)
[ -n "$third" ] || fail "the companion found fewer than three hits"
"${on_day[@]}" "$dovrel" & first=$!
win=$(wait_for_window "$pattern") || fail "no reader window for the search"
dialog=$(wait_for_window "^Choose Font\$") || fail "no font dialog on the second start"
focus_window "$dialog" || fail "the font dialog never took the focus"
xdotool key Escape
sleep 0.5
focus_window "$win" || fail "the window did not take the focus for the search"
xdotool key alt+F3
search=""
for _ in $(seq 50); do
  search=$(xdotool search --name "^Find\$" | head -1) && [ -n "$search" ] && break
  sleep 0.1
done
[ -n "$search" ] || fail "Alt+F3 opened no search dialog"
focus_window "$search" || fail "the search dialog never took the focus"
for key in hebrew_shin hebrew_pe hebrew_he Tab Tab Down Down Return; do
  xdotool key "$key"
  sleep 0.3
done
xdotool search --name "^Find\$" >/dev/null 2>&1 && fail "Enter on a row left the search dialog open"
"$close_window" "$win"
wait "$first" || fail "the reader exited with $?"
[ "$(grep -i '^"Lesson"=' "$registry" | cut -d= -f2)" = "$(printf 'dword:%08x' "$third")" ] ||
  fail "the third row opened $(grep -i '^"Lesson"=' "$registry"), not lesson $third"
echo "hebrew_layout_e2e: passed"
