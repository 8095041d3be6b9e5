#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Selecting, copying and reading the lesson from outside, in a D-Bus session
# with the accessibility bus: the text a screen reader reads over AT-SPI is
# the lesson's copy text; a drag between two letters selects them and
# Ctrl+C copies exactly that; a click that only brings the window forward
# does not page, the next click does. The contents (Ctrl+D) read as a tree:
# the months at the top, the current lesson focused in its open month, and
# the focus following the keyboard.
# usage: select_e2e.sh DOVREL CLIPBOARD-TEXT ATSPI-TEXT
set -euo pipefail
dovrel=$1 clipboard_text=$2 atspi=$3
name=select_e2e day=2026-12-18
source "$(dirname "$0")/x_session.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

ask() { /usr/bin/python3 "$atspi" "$pid" "$@"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 0.5
"${on_day[@]}" "$dovrel" & pid=$!
win=$(wait_for_window "$pattern") || fail "no window"
# The first start asks for a face; OK takes the one it shows.
dialog=$(wait_for_window "^Choose Font\$") || fail "no font dialog"
focus_window "$dialog" || fail "the font dialog never took the focus"
xdotool key Return
sleep 0.5
focus_window "$win" || fail "the window never took the focus"
sleep 0.5

# The text a screen reader reads is what Copy puts on the clipboard.
xdotool key ctrl+c
sleep 0.3
"$clipboard_text" > "$work/copied" || fail "Ctrl+C put no text on the clipboard"
ask text > "$work/read" || fail "no text area over AT-SPI"
cmp -s "$work/copied" "$work/read" || fail "AT-SPI reads $(wc -c < "$work/read") bytes, Copy gives $(wc -c < "$work/copied")"
name=$(ask name)
[ -n "$name" ] && [ "$(head -1 "$work/read")" = "$name" ] || fail "the text area's name is '$name', not the title"

# The contents as a tree, opened on the lesson being read.
xdotool key ctrl+d
contents=$(wait_for_window "^Contents\$") || fail "Ctrl+D opened no contents"
focus_window "$contents" || fail "the contents never took the focus"
sleep 0.5
ask tree > "$work/tree" || fail "no tree over AT-SPI"
grep -qx "top 12" "$work/tree" || fail "the tree's top: $(head -1 "$work/tree"), not the 12 months"
grep -qxF "focused $name" "$work/tree" || fail "the focused entry is not '$name': $(cat "$work/tree")"
[ "$(grep -c '^in expanded ' "$work/tree")" -ge 1 ] && ! grep -q '^in collapsed ' "$work/tree" \
  || fail "the lesson's month is not open: $(cat "$work/tree")"
xdotool key Down
sleep 0.3
ask tree > "$work/moved" || fail "no tree over AT-SPI after Down"
! cmp -s "$work/tree" "$work/moved" && grep -q '^focused ' "$work/moved" || fail "the focus did not follow Down"
xdotool key Escape
for _ in $(seq 50); do xdotool search --name "^Contents\$" > /dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name "^Contents\$" > /dev/null 2>&1 && fail "Escape left the contents open"
focus_window "$win" || fail "the window never took the focus back"

# A drag from the letter at 40 to the last on screen, then Ctrl+C.
last=$(ask shown)
[ "$last" -gt 100 ] || fail "only $last characters on screen"
centre() { ask box "$1" | { read -r x y w h; echo $((x + w / 2)) $((y + h / 2)); }; }
read -r x0 y0 <<< "$(centre 40)"
read -r x1 y1 <<< "$(centre "$last")"
xdotool mousemove "$x0" "$y0" mousedown 1 mousemove $((x0 - 20)) "$y0" sleep 0.1 mousemove "$x1" "$y1" sleep 0.1 mouseup 1
sleep 0.3
read -r start end <<< "$(ask selection)"
[ "$start" -le 40 ] && [ "$end" -gt "$last" ] || fail "the drag selected $start..$end, not 40..$last"
xdotool key ctrl+c
sleep 0.3
"$clipboard_text" > "$work/passage" || fail "Ctrl+C put no passage on the clipboard"
/usr/bin/python3 -c 'import sys; t = open(sys.argv[1], encoding="utf-8").read(); sys.stdout.write(t[int(sys.argv[2]):int(sys.argv[3])])' \
  "$work/read" "$start" "$end" > "$work/expected"
cmp -s "$work/passage" "$work/expected" || fail "Ctrl+C copied '$(cat "$work/passage")', not the passage selected"

# A click on the lower half while another window has the focus only brings
# the reader forward; the next one pages.
eval "$(xdotool getwindowgeometry --shell "$win")"
xmessage -geometry +$((X + WIDTH + 20))+0 other & other_pid=$!
other=$(wait_for_window "^xmessage\$") || fail "no other window"
xdotool mousemove --window "$other" 5 5
focus_window "$other" || fail "the other window never took the focus"
sleep 0.5
caret=$(ask caret)
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 40)) click 1
sleep 1
[ "$(ask caret)" = "$caret" ] || fail "the click that brought the window forward paged"
xdotool click 1
sleep 1
[ "$(ask caret)" -gt "$caret" ] || fail "a click on the active window did not page"
kill "$other_pid"
echo "select_e2e: passed"
