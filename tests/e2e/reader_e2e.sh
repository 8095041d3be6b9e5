#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reader under a real X server: start on an empty settings store, page and
# step with real key presses, close, check the stored settings and that the
# next start shows them; the same after kill -TERM; then check that a second
# start hands over to the first and exits 0. Before all that, the first
# starts show the font dialog and the About box.
# Last, the comforts: zoom stored and used, the window's place kept, Copy.
# The reader and the companion run on a pinned day (ON-DAY), not the clock's.
# usage: reader_e2e.sh DOVREL DOVREL-TOOL X-CLOSE-WINDOW CLIPBOARD-TEXT ON-DAY
set -euo pipefail
day=2009-04-09
dovrel=("$5" "$day" "$1") tool=("$5" "$day" "$2") close_window=$3 clipboard_text=$4
# The window's title names the lesson and its days, then the program.
title="<lesson> - <days> - Dovrel"
name=reader_e2e
source "$(dirname "$0")/x_session.sh"

value_of() { grep -i "^\"$1\"=" "$registry" | head -1 | cut -d= -f2-; }

# The first start, with an empty store, shows the font dialog over the
# window. Cancelled, it leaves the face unstored and comes again at the next
# start; there the last face and the largest size, with OK, change the page
# at once.
font_dialog_run() {
  "${dovrel[@]}" & first=$!
  dialog=$(wait_for_window "^Choose Font\$") || fail "a start without a stored face shows no font dialog"
  win=$(wait_for_window) || fail "no window under the font dialog"
  focus_window "$dialog" || fail "the font dialog never took the focus"
  sleep 0.5
  press "$@"
  sleep 0.5
  xwd -silent -id "$win" > "$work/page-$#.xwd"
}
font_dialog_run Escape
"$close_window" "$win"
wait "$first" || fail "the run with the font dialog cancelled exited with $?"
[ -z "$(value_of FontName)" ] || fail "a cancelled first-run dialog stored FontName $(value_of FontName)"
font_dialog_run End Tab End Return
cmp -s "$work/page-1.xwd" "$work/page-4.xwd" && fail "the face and size chosen did not change the page"
# F1 opens the About box under its own title; Escape closes it.
focus_window "$win" || fail "the window never took the focus back"
press F1
sleep 0.5
about=$(xdotool search --name "^About Dovrel\$" | head -1) || true
[ -n "$about" ] || fail "F1 did not open the About box"
focus_window "$about" || fail "the About box never took the focus"
press Escape
sleep 0.3
xdotool search --name "^About Dovrel\$" >/dev/null 2>&1 && fail "Escape did not close the About box"
"$close_window" "$win"
wait "$first" || fail "the run with the font chosen exited with $?"
[ -n "$(value_of FontName)" ] || fail "the face chosen was not stored"

"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window titled '$title'"
focus_window "$win" || fail "the window never took the focus"
sleep 0.5
xdotool search --name "^Choose Font\$" >/dev/null 2>&1 && fail "the font dialog came again with a face stored"
press Next Next Prior Down Up Right
# On the lesson picked by hand: a page and two rows down.
press Next Down Down
"$close_window" "$win"
wait "$first" || fail "the reader exited with $?"
[ -f "$registry" ] || fail "no settings file at $registry"

today=$("${tool[@]}" today | cut -d' ' -f5)
expected=$(( today % 245 + 1 ))
lesson=$(value_of Lesson); flags=$(value_of Flags); position=$(value_of LastPosition)
[ "$lesson" = "$(printf 'dword:%08x' "$expected")" ] || fail "Lesson is $lesson, want lesson $expected"
(( (16#${flags#dword:} & 0x4) != 0 )) || fail "Flags $flags lacks the chosen-by-hand bit"
row=$(( 16#${position#dword:} ))
(( row > 2 )) || fail "LastPosition is $position after a page and two rows"

# The next start opens the lesson picked by hand at that row: closed without
# a key, it stores them again.
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window on the second run"
"$close_window" "$win"
wait "$first" || fail "the second run exited with $?"
[ "$(value_of Lesson)" = "$(printf 'dword:%08x' "$expected")" ] || fail "the next start did not open lesson $expected"
[ "$(value_of LastPosition)" = "$position" ] || fail "the next start did not show row $row, stored $(value_of LastPosition)"

# kill -TERM ends the run as the close request does: exit code 0, lesson and
# row stored, no lock or socket left, and the next start shows them.
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window on the run ended by SIGTERM"
focus_window "$win" || fail "the window never took the focus"
sleep 0.5
press Right Next Down
kill -TERM "$first"
code=0; wait "$first" || code=$?
[ "$code" -eq 0 ] || fail "after SIGTERM the reader exited with $code"
sigterm_lesson=$(value_of Lesson); sigterm_position=$(value_of LastPosition)
[ "$sigterm_lesson" = "$(printf 'dword:%08x' $(( expected % 245 + 1 )))" ] || fail "after SIGTERM Lesson is $sigterm_lesson"
(( 16#${sigterm_position#dword:} > 1 )) || fail "after SIGTERM LastPosition is $sigterm_position"
left=$(find "$XDG_RUNTIME_DIR" -name '*.lock' -o -name '*.socket' | head -1)
[ -z "$left" ] || fail "left behind after SIGTERM: $left"
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window after the SIGTERM run"
"$close_window" "$win"
wait "$first" || fail "the run after SIGTERM exited with $?"
[ "$(value_of Lesson)" = "$sigterm_lesson" ] && [ "$(value_of LastPosition)" = "$sigterm_position" ] ||
  fail "the next start did not show what SIGTERM stored"

# Ctrl+D opens the contents on the current lesson; the keyboard alone walks
# to the first month's first lesson (Home: the first month, open; Down: its
# first lesson) and Enter opens lesson 1, stored as picked by hand.
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window for the contents"
focus_window "$win" || fail "the window never took the focus"
sleep 0.5
press ctrl+d
dialog=""
for _ in $(seq 50); do
  dialog=$(xdotool search --name '^Contents$' 2>/dev/null | head -1) && [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "Ctrl+D opened no contents"
sleep 0.5
press Home Down Return
xdotool search --name '^Contents$' >/dev/null 2>&1 && fail "Enter on a lesson left the contents open"
"$close_window" "$win"
wait "$first" || fail "the run with the contents exited with $?"
[ "$(value_of Lesson)" = "dword:00000001" ] || fail "the contents opened $(value_of Lesson), not lesson 1"
(( (16#$(value_of Flags | cut -d: -f2) & 0x4) != 0 )) || fail "the lesson from the contents is not stored as picked by hand"

# A second start while the first copy is in front: it exits 0, and the first
# goes to today's lesson.
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window on the third run"
focus_window "$win" || fail "the window never took the focus"
second=0; "${dovrel[@]}" || second=$?
[ "$second" -eq 0 ] || fail "the second copy exited with $second"
sleep 0.5
kill -0 "$first" 2>/dev/null || fail "the first copy did not keep running"
[ "$(xdotool search --name "$pattern" | wc -l)" -eq 1 ] || fail "two windows are open"
"$close_window" "$win"
wait "$first" || fail "the first copy exited with $?"
[ "$(value_of Lesson)" = "$(printf 'dword:%08x' "$today")" ] || fail "the first copy did not go to today's lesson $today"
left=$(find "$XDG_RUNTIME_DIR" -name '*.lock' -o -name '*.socket' | head -1)
[ -z "$left" ] || fail "left behind after a clean exit: $left"
# The search dialog (Alt+F3): a word typed in it is found where dovrel-tool
# search finds it first from the lesson on screen, and F3 goes on to the next
# hit. The word is one whose first two hits from today's lesson on lie in two
# lessons, typed without points.
hits_from_today() {  # the tool's hits in the reader's order: today's lesson first, then on round the cycle
  "${tool[@]}" search "$1" | awk -v t="$today" '{ print ($1 >= t ? $1 - t : $1 + 245 - t), $0 }' | sort -s -n -k1,1 | cut -d' ' -f2-
}
word=""
for n in $(seq 1 40); do "${tool[@]}" lesson "$n" | sed -n 's/^p[^ ]* [^ ]* //p'; done |
  perl -CSD -pe 's/[\x{0591}-\x{05C7}]//g; s/[^\x{05D0}-\x{05EA} ]/ /g; s/ +/\n/g' | awk 'length($0) >= 5' | sort -u > "$work/words"
while read -r candidate; do
  mapfile -t hits < <(hits_from_today "$candidate" | head -2)
  if [ "${#hits[@]}" -eq 2 ] && [ "${hits[0]%% *}" != "${hits[1]%% *}" ] && [ "${hits[0]%% *}" != "$today" ]; then
    word=$candidate; break
  fi
done < "$work/words"
[ -n "$word" ] || fail "no word to search for"
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window for the search"
focus_window "$win" || fail "the window never took the focus"
sleep 0.5
press alt+F3
dialog=""
for _ in $(seq 50); do
  dialog=$(xdotool search --name "^Find\$" | head -1) && [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "Alt+F3 opened no search dialog"
focus_window "$dialog" || fail "the search dialog never took the focus"
xdotool type --delay 100 "$word"
sleep 0.3
press Return
sleep 0.5
focus_window "$win" || fail "the window did not take the focus back"
press F3
"$close_window" "$win"
wait "$first" || fail "the search run exited with $?"
want=${hits[1]%% *}
echo "reader_e2e: searched for $word, hits ${hits[*]}"
[ "$(value_of Lesson)" = "$(printf 'dword:%08x' "$want")" ] ||
  fail "searching '$word' then F3 stored Lesson $(value_of Lesson), want lesson $want (hits ${hits[*]})"

# Ctrl++ (here as Ctrl+=, its key without Shift) then exit stores a size a
# step larger; the next start lays out in it, so a second step goes on from
# there. Ctrl+C puts the lesson on screen (the one stored at exit) on the
# clipboard in reading order: its first line is the lesson's first heading.
zoom_run() {
  "${dovrel[@]}" & first=$!
  win=$(wait_for_window) || fail "no window for zooming"
  focus_window "$win" || fail "the window never took the focus"
  sleep 0.5
  press "$@"
}
size_of() { echo $(( 16#$(value_of FontSize | cut -d: -f2) )); }
sed -i '/^"FontSize"=/d' "$registry"
zoom_run ctrl+equal ctrl+c
copied=""
for _ in $(seq 20); do copied=$("$clipboard_text") && break; sleep 0.2; done
[ -n "$copied" ] || fail "Ctrl+C put no text on the clipboard"
"$close_window" "$win"
wait "$first" || fail "the zoom run exited with $?"
shown=$(( 16#$(value_of Lesson | cut -d: -f2) ))
heading=$("${tool[@]}" lesson "$shown" | sed -n '2s/^[^ ]* [^ ]* //p')
[ "${copied%%$'\n'*}" = "$heading" ] || fail "the clipboard's first line is '${copied%%$'\n'*}', not lesson $shown's heading '$heading'"
[ "$(size_of)" -eq 18 ] || fail "Ctrl+= from the default size stored FontSize $(value_of FontSize), want 18"
zoom_run ctrl+equal
"$close_window" "$win"
wait "$first" || fail "the second zoom run exited with $?"
[ "$(size_of)" -eq 20 ] || fail "a second start did not zoom on from the stored size: FontSize $(value_of FontSize)"

# The window's size and place come back at the next start, and are stored
# again as they were.
set_stored() {  # NAME NUMBER, in place in the settings key
  [ -n "$(value_of "$1")" ] || fail "$1 was not stored"
  sed -i "s/^\"$1\"=.*/\"$1\"=dword:$(printf %08x "$2")/" "$registry"
}
set_stored WindowLeft 100; set_stored WindowTop 80; set_stored WindowWidth 600; set_stored WindowHeight 500
set_stored WindowMaximized 0
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window for the geometry run"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 600 ] && [ "$HEIGHT" -eq 500 ] || fail "the window came back at ${WIDTH}x$HEIGHT, not 600x500"
"$close_window" "$win"
wait "$first" || fail "the geometry run exited with $?"
[ "$(value_of WindowWidth)" = "dword:00000258" ] && [ "$(value_of WindowHeight)" = "dword:000001f4" ] ||
  fail "the size stored again is $(value_of WindowWidth) x $(value_of WindowHeight)"
[ "$(value_of WindowLeft)" = "dword:00000064" ] || fail "the place stored again is $(value_of WindowLeft)"
# F11 fills the screen; Escape leaves it, and it stays left after the About
# box has come and gone. Full screen is the window manager's to grant.
matchbox-window-manager -use_titlebar no & wm=$!
sleep 0.5
full_screen() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
# The FullScreen option starts full screen, and would bring it back at each
# activation until the user leaves it.
printf '\n[HKEY_CURRENT_USER\\software\\Quenmarsh]\n"FullScreen"=dword:00000001\n' >> "$registry"
"${dovrel[@]}" & first=$!
win=$(wait_for_window) || fail "no window for full screen"
focus_window "$win" || fail "the window never took the focus"
sleep 0.5
full_screen "$win" || fail "the FullScreen option did not start full screen"
press F11
sleep 0.5
full_screen "$win" && fail "F11 did not leave full screen"
press F11
sleep 0.5
full_screen "$win" || fail "F11 did not make the window full screen again"
press Escape
sleep 0.5
full_screen "$win" && fail "Escape did not leave full screen"
press F1
sleep 0.5
about=$(xdotool search --name "^About Dovrel\$" | head -1) || true
[ -n "$about" ] || fail "F1 did not open the About box after full screen"
focus_window "$about" || fail "the About box never took the focus"
press Escape
focus_window "$win" || fail "the window never took the focus back from the About box"
sleep 0.5
full_screen "$win" && fail "full screen came back after the About box"
"$close_window" "$win"
wait "$first" || fail "the full-screen run exited with $?"
kill "$wm"
sed -i '/"FullScreen"=/d' "$registry"
echo "reader_e2e: passed"
