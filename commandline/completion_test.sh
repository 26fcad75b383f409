#!/bin/bash
# The bash completion of selahword, driven as bash drives it: COMP_WORDS
# and COMP_CWORD set, the function called, COMPREPLY read. Book names come
# from the built launcher (show --books); the texts from a stand-in for
# selahword --list.
#
#   completion_test.sh COMPLETION-SCRIPT LAUNCHER
set -u
script=$1
launcher=$2
[ -x "$launcher" ] || { echo "no launcher: skipped"; exit 77; }
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
cat >"$bin/selahword" <<STANDIN
#!/bin/sh
[ "\$1" = --list ] && { printf 'kjv     King James Version (default)\nweb     World English Bible\n'; exit 0; }
exec "$launcher" "\$@"
STANDIN
chmod +x "$bin/selahword"
PATH="$bin:$PATH"

# Without the bash-completion package, the helper that splits the line.
if ! type _init_completion >/dev/null 2>&1; then
  _init_completion() {
    words=("${COMP_WORDS[@]}") cword=$COMP_CWORD
    cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]:-}
  }
fi
_filedir() { COMPREPLY=(FILES); }  # stands for the file names completed
compopt() { :; }  # only inside a real completion
source "$script"

failures=0
check() {  # check EXPECTED WORD...: the last word is the one completed
  local expected=$1
  shift
  COMP_WORDS=(selahword "$@") COMP_CWORD=$#
  COMPREPLY=()
  _selahword
  local got="${COMPREPLY[*]}"
  if [ "$got" = "$expected" ]; then
    echo "ok: $* -> $got"
  else
    echo "FAILED: $* -> '$got', wanted '$expected'"
    failures=$((failures + 1))
  fi
}

check "show" sh
check "--text" --te
check "kjv web" --text ""
check "search" --text web se
check "export" ex
check "FILES" export LO
check "FILES" --edit LO
check "Genesis" show Gen
check "1Samuel 1Kings 1Chronicles 1Corinthians 1Thessalonians 1Timothy 1Peter 1John" show 1
check "SongofSongs" Song
check "--wrap" show --wr
check "--count" search --c
check "Joshua Job Joel Jonah John" search --in Jo
check "01,Romans" search --in 01,Ro
check "NT Numbers Nehemiah Nahum" search --in N
[ "$failures" -eq 0 ]
