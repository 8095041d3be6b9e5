#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The learner's year under a real X server, on a pinned date (18 December
# 2026, 8 Tevet 5787: lesson 63): a lesson read to its end is stored as
# studied, dovrel-tool log says so, and after a restart the year view shows
# it studied; Ctrl+G to a Hebrew date opens its lesson and Alt+Left comes back.
# usage: year_e2e.sh DOVREL DOVREL-TOOL X-CLOSE-WINDOW CLIPBOARD-TEXT X-COLOUR-COUNT
set -euo pipefail
dovrel=$1 tool=$2 close_window=$3 clipboard_text=$4 colour_count=$5
studied_green=2e7d32
name=year_e2e day=2026-12-18
source "$(dirname "$0")/x_session.sh"
mkdir -p "$XDG_CONFIG_HOME/dovrel"

start() {
  "${on_day[@]}" "$dovrel" & run=$!
  win=$(wait_for_window "$pattern") || fail "no window"
  focus_window "$win" || fail "the window never took the focus"
  sleep 0.5
}

stop() {
  "$close_window" "$win"
  wait "$run" || fail "the run exited with $?"
}

# The first line of the lesson on screen, by Copy, against the tool's heading of lesson $1.
expect_lesson() {
  xdotool key ctrl+c
  copied=""
  for _ in $(seq 20); do copied=$("$clipboard_text") && [ -n "$copied" ] && break; sleep 0.2; done
  heading=$("$tool" lesson "$1" | sed -n '2s/^[^ ]* [^ ]* //p')
  [ "${copied%%$'\n'*}" = "$heading" ] || fail "$2: the lesson shown begins '${copied%%$'\n'*}', not lesson $1's '$heading'"
}

# The year view's pixels in the studied colour (its legend has some too).
studied_in_year_view() {
  press ctrl+y
  year=$(wait_for_window "^Year 5787\$") || fail "Ctrl+Y opened no year view"
  sleep 0.5
  green=$("$colour_count" "$year" "$studied_green") || fail "the year view could not be read"
  focus_window "$year" && press Escape
}

# A stored face (no font dialog at the first start) and a small window, where
# lesson 63 runs to several pages.
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
  '[HKEY_CURRENT_USER\Software\Tarnwick\Dovrel - 5769 (heb ZOVU)]' '"FontName"="David CLM"' \
  '"WindowLeft"=dword:00000020' '"WindowTop"=dword:00000020' '"WindowWidth"=dword:00000190' \
  '"WindowHeight"=dword:0000012c' > "$registry"

start
studied_in_year_view
before=$green
focus_window "$win"
press End
stop
grep -q '^"Studied5787"=".*;20261218"' "$registry" || fail "lesson 63 read to its end was not stored: $(grep Studied "$registry")"
"${on_day[@]}" "$tool" log | grep -qx "studied 63 2026-12-18" || fail "dovrel-tool log does not show lesson 63 studied: $("${on_day[@]}" "$tool" log | head -3)"

start
studied_in_year_view
[ "$green" -gt "$before" ] || fail "after a restart the year view shows no more studied than before ($green pixels, $before before)"
focus_window "$win"
# 1 Nisan 5787: lesson 122.
press ctrl+g
dialog=$(wait_for_window "^Go to Date\$") || fail "Ctrl+G opened no date dialog"
focus_window "$dialog"
press alt+h ctrl+a 1 Tab
xdotool type --delay 100 "Nisan"
press Tab ctrl+a
xdotool type --delay 100 "5787"
press Return
sleep 0.5
xdotool search --name "^Go to Date\$" >/dev/null 2>&1 && fail "Enter left the date dialog open"
focus_window "$win"
expect_lesson 122 "Ctrl+G to 1 Nisan 5787"
press alt+Left
expect_lesson 63 "Alt+Left after Go to Date"
stop
echo "year_e2e: passed"
