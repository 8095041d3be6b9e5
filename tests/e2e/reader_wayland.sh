#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reader under a headless Wayland compositor (weston with the pixman
# renderer, its own socket and runtime folder): on a lesson picked by hand, a
# tap in the text's lower half pages once and SIGTERM stores the lesson and
# the row; the next start shows them and stores them again. A window
# position, where one is stored, is on the screen.
# usage: reader_wayland.sh DOVREL TUIO-TAP
set -euo pipefail
dovrel=$1 tap=$2
work=$(mktemp -d)
compositor=""
trap '[ -z "$compositor" ] || { kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null || true; }; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_CONFIG_HOME/dovrel" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export WAYLAND_DISPLAY=dovrel-test-$$ QT_QPA_PLATFORM=wayland
# The compositor has no input devices: taps come over TUIO on the loopback.
port=$(( 20000 + $$ % 20000 ))
export QT_QPA_GENERIC_PLUGINS=tuiotouch:udp=$port QT_TUIOTOUCH_DELIVER_WITHOUT_FOCUS=1
# Under AddressSanitizer, the graphics stack's own leaks (EGL, the Wayland
# client) are suppressed by library; only the slow unwinder reaches their
# frames, which keep no frame pointers.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
# The window is up once its first configure is applied.
export QT_LOGGING_RULES="qt.qpa.wayland=true"
registry=$XDG_CONFIG_HOME/dovrel/registry.reg
width=1024 height=768

fail() { echo "reader_wayland: $*" >&2; tail -n 5 "$work"/*.log >&2 || true; exit 1; }
value_of() { grep -i "^\"$1\"=" "$registry" | head -1 | cut -d= -f2-; }
number_of() { local v; v=$(value_of "$1"); echo $(( 16#${v#dword:} )); }
set_stored() { sed -i "s/^\"$1\"=.*/\"$1\"=dword:$(printf %08x "$2")/" "$registry"; }

weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=$width --height=$height \
  --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not open its socket"

# A run: start, wait for the window, tap where asked (X,Y as fractions of
# the window), end by SIGTERM; exit code 0.
run() {
  local log=$work/run-$(date +%s%N).log
  "$dovrel" 2>"$log" & reader=$!
  for _ in $(seq 100); do grep -q "Applied pending xdg_toplevel configure" "$log" && break; sleep 0.1; done
  grep -q "Applied pending xdg_toplevel configure" "$log" || fail "the reader's window never came up"
  sleep 1
  for point in "$@"; do "$tap" "$port" ${point/,/ } || fail "the tap did not go out"; sleep 0.5; done
  kill -TERM "$reader"
  code=0; wait "$reader" || code=$?
  [ "$code" -eq 0 ] || fail "after SIGTERM the reader exited with $code"
}

# A face stored, so that no font dialog comes up; the first run writes the rest.
printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Tarnwick\\Dovrel - 5769 (heb ZOVU)]\r\n"FontName"="David CLM"\r\n' >"$registry"
run
[ -n "$(value_of Lesson)" ] && [ -n "$(value_of Flags)" ] || fail "the first run stored no lesson"

# Lesson 100, picked by hand, from its first row; a tap low in the window.
set_stored Lesson 100; set_stored LastPosition 0; set_stored Flags $(( $(number_of Flags) | 0x4 ))
run 0.5,0.8
[ "$(number_of Lesson)" -eq 100 ] || fail "after a page Lesson is $(value_of Lesson), want lesson 100"
row=$(number_of LastPosition)
(( row > 0 )) || fail "a tap in the text's lower half did not page: LastPosition $(value_of LastPosition)"

# The next start shows that lesson at that row and stores them again.
run
[ "$(number_of Lesson)" -eq 100 ] && [ "$(number_of LastPosition)" -eq "$row" ] ||
  fail "the next start stored Lesson $(value_of Lesson), LastPosition $(value_of LastPosition); want 100, row $row"

# A stored position, if any, leaves the window on the screen.
if [ -n "$(value_of WindowLeft)" ] && [ -n "$(value_of WindowTop)" ]; then
  signed() { local n; n=$(number_of "$1"); echo $(( n >= 2**31 ? n - 2**32 : n )); }
  left=$(signed WindowLeft) top=$(signed WindowTop)
  (( left < width && top < height && left + $(number_of WindowWidth) > 0 && top + $(number_of WindowHeight) > 0 )) ||
    fail "the stored position $left,$top puts the window off the screen"
fi
echo "reader_wayland: passed (lesson 100, row $row)"
