#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages against the programs' own --help: the same commands, the
# same options of each command, the same exit statuses; and pages that groff
# reads without a warning.
# usage: man_pages.sh DOVREL DOVREL-TOOL PAGE-FOLDER
set -euo pipefail
dovrel=$1 tool=$2 pages=$3
failed=0
fail() { echo "man_pages: $*" >&2; failed=1; }

# One sorted word a line.
words() { tr ' ' '\n' | sed '/^$/d' | sort -u; }
# The options a help text names, but --help itself.
help_options() { grep -oE -- '(^|[^a-z])(--|/)[a-z][a-z-]*' | sed 's/^[^-/]*//' | grep -vx -- '--help' | words; }
# Lines of a page's section, its heading line aside, with roff's minus signs
# and font changes as plain text.
section() {
  awk -v name="$2" '/^\.SH/ { on = ($0 ~ "^\\.SH \"?" name "\"?$"); next } on' "$1" |
    sed -E 's/\\-/-/g; s/\\f[BIRP]//g'
}
# The tags of a part of a page: the lines after .TP or .TQ, font macros and
# quotes taken off; first words, or with `all`, every option named.
tags() {
  awk '/^\.T[PQ]/ { tag = 1; next } tag { print; tag = 0 }' | sed -E 's/^\.[BIR]+ //; s/"//g' |
    if [ "${1:-}" = all ]; then grep -oE -- '(^|[ ,])(--|/)[a-z][a-z-]*' | sed 's/^[ ,]*//'; else cut -d' ' -f1; fi | words
}
# Two lists the same, or what each lacks.
same() {  # WHAT HELP PAGE
  [ "$2" = "$3" ] && return 0
  fail "$1: --help and the page differ (< help only, > page only):"
  diff <(echo "$2") <(echo "$3") | grep '^[<>]' >&2 || true
}

page=$pages/dovrel-tool.1
help=$("$tool" --help)
commands=$(awk '/^commands:/ { on = 1; next } /^$/ { on = 0 } on { print $1 }' <<<"$help" | words)
[ -n "$commands" ] || fail "dovrel-tool --help lists no commands"
same "dovrel-tool's commands" "$commands" "$(section "$page" COMMANDS | sed -n 's/^\.SS "\{0,1\}\([a-z-]*\).*/\1/p' | words)"
for command in $commands; do
  subsection=$(section "$page" COMMANDS | awk -v name="$command" '/^\.SS/ { on = ($2 == name || $2 == "\"" name) ; next } on')
  same "dovrel-tool $command's options" "$("$tool" "$command" --help | help_options)" "$(tags all <<<"$subsection")"
done
# The options of the program itself: those its usage lines name.
same "dovrel-tool's options" "$(awk '/^commands:/ { exit } { print }' <<<"$help" | grep -oE -- '--[a-z][a-z-]*' | words)" \
  "$(section "$page" OPTIONS | tags all)"
same "dovrel-tool's exit statuses" "$(awk '/^exit status:/ { on = 1; next } on && NF { print $1 }' <<<"$help" | words)" \
  "$(section "$page" '(EXIT STATUS)' | tags)"

page=$pages/dovrel.1
same "dovrel's options" "$("$dovrel" --help | help_options)" "$(section "$page" OPTIONS | tags all | grep -vx -- '--help')"

for page in "$pages"/dovrel.1 "$pages"/dovrel-tool.1; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
done
[ "$failed" -eq 0 ] && echo "man_pages: the pages and --help agree"
exit "$failed"
