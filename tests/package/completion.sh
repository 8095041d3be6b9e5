#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion, loaded into a bare bash: what Tab offers after each
# command line of the table, with the tool's own --help and a fixed set of
# faces behind it.
# usage: completion.sh COMPLETION-SCRIPT DOVREL-TOOL
set -euo pipefail
script=$1 tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" && ln -s "$(realpath "$tool")" "$work/bin/dovrel-tool"
# The faces: Culmus's (Yehuda CLM's Type 1 without points, Miriam CLM's
# second name Hebrew) and DejaVu's.
cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/culmus</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/X11/Type1</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

# LINE|OFFERED: the words typed (the last one being completed, "" for none)
# and what Tab offers, one candidate after another.
cases=(
  'ren|render render-index'
  'pr|print'
  '--h|--help'
  'render --ti|--title-band'
  'render --f|--font --font-base --font-size'
  'search x --|--codes --from --lesson'
  'lesson 24|24 240 241 242 243 244 245'
  'lesson 0|'
  'render 7 out.png 1|'
  'render --night --font Frank\ Ruehl\ CLM --highlight 1 2 245|245'
  'print cycle.pdf --from 1 --to 24|24 240 241 242 243 244 245'
  'search x --from 24|'
  'render-index o.png --lesson 3|3 30 31 32 33 34 35 36 37 38 39'
  'render 1 o.png --font Frank|Frank\ Ruehl\ CLM'
  'render 1 o.png --font Frank\\\ R|Frank\ Ruehl\ CLM'
  'print 1 o.pdf --font Yehuda|'
  'render 1 o.png --font Dav|David\ CLM'
  'render 1 o.png --font Miri|Miriam\ CLM Miriam\ Mono\ CLM'
)
run_env=(env -i PATH="$work/bin:/usr/bin:/bin" FONTCONFIG_FILE="$work/fonts.conf" HOME="$work" TERM=dumb)
offered=$("${run_env[@]}" bash --norc --noprofile -c '
    source "$1"; shift
    [[ $(complete -p dovrel-tool) == *"-F _dovrel_tool"* ]] || { echo "no completion for dovrel-tool"; exit 1; }
    for line in "$@"; do
      eval "COMP_WORDS=(dovrel-tool $line)"
      COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
      _dovrel_tool
      echo "${COMPREPLY[*]}"
    done' bash "$script" "${cases[@]%%|*}")
failed=0
i=0
while IFS= read -r got; do
  want=${cases[i]#*|}
  [ "$got" = "$want" ] || { echo "completion: 'dovrel-tool ${cases[i]%%|*}<Tab>' offers '$got', want '$want'" >&2; failed=1; }
  i=$((i + 1))
done <<<"$offered"
[ "$i" -eq "${#cases[@]}" ] || { echo "completion: $offered" >&2; exit 1; }

# And at a real prompt: Tab after `dovrel-tool ren` leaves `dovrel-tool
# render` on the line (Ctrl+A, then echo shows the line).
echo "source $(realpath "$script")" > "$work/rc"
line=$( (sleep 2; printf 'dovrel-tool ren\t\001echo LINE: \n'; sleep 2; printf 'exit\n') |
  "${run_env[@]}" script -qfec "bash --noprofile --rcfile $work/rc -i" /dev/null | tr -d '\r' | grep '^LINE: ' || true)
[ "$line" = "LINE: dovrel-tool render" ] || { echo "completion: Tab after 'dovrel-tool ren' gave '${line#LINE: }'" >&2; failed=1; }
[ "$failed" -eq 0 ] && echo "completion: ${#cases[@]} command lines and a prompt complete as they should"
exit "$failed"
