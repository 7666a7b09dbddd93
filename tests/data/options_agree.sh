#!/usr/bin/env bash
# The options of both programs, as --help lists them, as every manual page (German and English)
# describes them under its options heading, and as the bash completion offers them after "-".
# Each source must name the same set; an option mentioned in passing anywhere in --help or a
# manual page must be an option of one of the two programs.
#
#   options_agree.sh PAVENZO PAVENZO-REPORT DATA-FOLDER
set -uo pipefail
pavenzo=$1
report=$2
data=$3
status=0

# "  -h, --help  diese Hilfe" and "  --persons LISTE.csv  ...": the options at the head of a line.
listed_in_help() {
  "$1" --help | awk '/^  -/ {
      for (i = 1; i <= NF && $i ~ /^-/; i++) { word = $i; sub(/,$/, "", word); print word }
    }' | sort -u
}

mentioned_in_help() {
  "$1" --help | grep -oE '(^|[^-[:alnum:]])--[a-z0-9][a-z0-9-]*' | sed 's/^[^-]*//' | sort -u
}

# The lines right after .TP in the section of the options.
listed_in_manual() {
  awk '/^\.SH/ { in_options = ($2 == "OPTIONEN" || $2 == "OPTIONS") ; next }
       in_options && tag { print; tag = 0; next }
       in_options && /^\.TP/ { tag = 1 }' "$1" |
    grep -oE '\\-(\\-[a-z0-9][a-z0-9\\-]*|[a-zA-Z]\b)' | sed 's/\\-/-/g' | sort -u
}

mentioned_in_manual() {
  grep -v '^\.\\"' "$1" | grep -oE '\\-\\-[a-z0-9][a-z0-9\\-]*' | sed 's/\\-/-/g' | sort -u
}

offered_by_completion() {
  local script=$1 command=$2 function=$3
  bash -c 'source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_WORDS=("$2" -); COMP_CWORD=1; COMP_LINE="$2 -"; COMP_POINT=${#COMP_LINE}
    "$3"; printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$command" "$function" |
    grep -vx -- '--' | sort -u
}

same() {
  local what=$1 expected=$2 actual=$3
  if [ "$expected" != "$actual" ]; then
    echo "$what:"
    diff <(echo "$expected") <(echo "$actual") | sed -n 's/^</  fehlt:/p; s/^>/  zu viel:/p'
    status=1
  fi
}

within() {
  local what=$1 listed=$2 mentioned=$3 extra
  extra=$(comm -13 <(echo "$listed") <(echo "$mentioned"))
  if [ -n "$extra" ]; then
    echo "$what nennt Optionen, die es nicht gibt:" $extra
    status=1
  fi
}

check() {
  local program=$1 name=$2 function=$3 help
  help=$(listed_in_help "$program")
  [ -n "$help" ] || {
    echo "$name --help listet keine Optionen"
    status=1
  }
  within "$name --help" "$all" "$(mentioned_in_help "$program")"
  for page in "$data/$name.1" "$data/en/$name.1"; do
    same "$page gegenüber $name --help" "$help" "$(listed_in_manual "$page")"
    within "$page" "$all" "$(mentioned_in_manual "$page")"
  done
  # The completion offers the long options; -h is only a short form of --help.
  same "die Vervollständigung von $name gegenüber --help" "$(grep -vx -- -h <<<"$help")" \
    "$(offered_by_completion "$data/$name.bash-completion" "$name" "$function")"
}

all=$( (listed_in_help "$pavenzo" && listed_in_help "$report") | sort -u)
check "$pavenzo" pavenzo _pavenzo
check "$report" pavenzo-report _pavenzo_report
exit $status
