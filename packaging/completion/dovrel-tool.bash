# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for dovrel-tool: its commands and each command's options,
# as its own --help lists them; lesson numbers where a lesson goes; the
# installed faces that draw pointed Hebrew after --font.

# The words of the tool's help: its commands, or one command's options.
_dovrel_tool_commands() {
  "$1" --help 2>/dev/null | awk '/^commands:/ { on = 1; next } /^$/ { on = 0 } on { print $1 }'
}
_dovrel_tool_options() {
  "$1" "$2" --help 2>/dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u
}

# Adds the candidates among the lines of $1 that begin with $2, quoted for
# the command line.
_dovrel_tool_add() {
  local line
  while IFS= read -r line; do
    [[ -n $line && $line == "$2"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
  done <<<"$1"
}

_dovrel_tool() {
  local tool=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local lessons faces
  lessons=$(seq 1 245)
  COMPREPLY=()
  if ((COMP_CWORD == 1)); then
    _dovrel_tool_add "$(_dovrel_tool_commands "$tool")"$'\n--help' "$cur"
    return
  fi
  local command=${COMP_WORDS[1]}
  case $prev in
    --font)
      # As the reader's font dialog: faces with the letters and their points.
      faces=$(fc-list ':charset=5b0-5bc 5d0-5ea' family 2>/dev/null | cut -d, -f1 | sort -u)
      _dovrel_tool_add "$faces" "${cur//\\/}"
      return ;;
    --lesson | --to) _dovrel_tool_add "$lessons" "$cur"; return ;;
    --from) [[ $command == print ]] && _dovrel_tool_add "$lessons" "$cur"; return ;;
    --size | --font-size | --font-base | --top | --highlight | --tap | --bookmarks | --codes) return ;;
  esac
  if [[ $cur == -* ]]; then
    _dovrel_tool_add "$(_dovrel_tool_options "$tool" "$command")" "$cur"
    return
  fi
  # The first argument of these is a lesson (or, but for `lesson`, a file:
  # with nothing offered, bash offers file names).
  case $command in
    lesson | render | print) (($(_dovrel_tool_arguments) == 0)) && _dovrel_tool_add "$lessons" "$cur" ;;
  esac
}

# How many arguments stand between the command and the word completed,
# options and their values aside.
_dovrel_tool_arguments() {
  local count=0 skip=0 i
  for ((i = 2; i < COMP_CWORD; i++)); do
    if ((skip > 0)); then
      skip=$((skip - 1))
    elif [[ ${COMP_WORDS[i]} == --highlight ]]; then
      skip=2
    elif [[ ${COMP_WORDS[i]} == --@(size|font|font-size|font-base|top|tap|bookmarks|codes|lesson|from|to) ]]; then
      skip=1
    elif [[ ${COMP_WORDS[i]} != -* ]]; then
      count=$((count + 1))
    fi
  done
  echo "$count"
}
complete -o default -F _dovrel_tool dovrel-tool
