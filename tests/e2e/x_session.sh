# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts, which set `name` (for their messages)
# and `day` (the date the programs see) first: a private home, settings and
# runtime folder, removed at exit with every program still running; the
# programs run on the pinned day; the helpers that find and focus windows.
work=$(mktemp -d)
# At exit the programs still running are asked to end, given a few seconds
# to save what they save, then the folder goes; none of it changes the
# script's status.
end_session() {
  local pids p
  pids=$(jobs -p)
  [ -z "$pids" ] || kill $pids 2>/dev/null || true
  for p in $pids; do
    for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null || true
  done
  rm -rf "$work" 2>/dev/null || true
}
trap end_session EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
registry=$XDG_CONFIG_HOME/dovrel/registry.reg
pattern=" - Dovrel\$"  # the reader's title: "<lesson> - <days> - Dovrel"

fail() { echo "$name: $*" >&2; exit 1; }

# "${on_day[@]}" COMMAND runs it on the pinned day (tests/on_day, whose path
# the test gives) in the same process, so that $! and a kill reach it.
on_day=("${DOVREL_ON_DAY:?the test names tests/on_day}" "$day")

wait_for_window() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "${1:-$pattern}" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Keys go to the focused window; a bare X server has no window manager to
# give it, so ask until the window has it.
focus_window() {
  for _ in $(seq 100); do
    xdotool windowfocus "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

press() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}
