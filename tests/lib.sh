# Shared by the shell tests. Sourcing it gives:
#   $scratch            a fresh directory under TMPDIR, removed at exit
#   check WHAT CMD...   runs CMD, prints ok/FAILED and counts failures
#   checks_passed       the summary; its status is the test's
#   in_tmux COMMAND     starts COMMAND in an 80x25 tmux window of the test's own
#   pane, keys, text    the window's screen, keys sent by name, text sent as is
#   shows TEXT [SECS]   waits (30 s) for TEXT on the screen, else prints it
#   holds_a_text DIR    true when DIR holds a text's 68 files and its title
#   search_love DIR VERSCAN BOOKS
#                       the search for "love" in Genesis and the Psalms, run
#                       headless by VERSCAN in DIR beside links to the book
#                       files of BOOKS: DIR/LOVE-001.TXS is what a run of the
#                       same search elsewhere must write ($love_search_keys)
set -u

scratch=$(mktemp -d "${TMPDIR:-/tmp}/selah-test-XXXXXX") || exit 1
tmux_socket=""
end_of_test() {
  [ -z "$tmux_socket" ] || tmux -L "$tmux_socket" kill-server 2>/dev/null
  rm -rf "$scratch"
}
trap end_of_test EXIT

failures=0
check() {
  what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

checks_passed() {
  [ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; return 1; }
  echo "all checks passed"
}

in_tmux() {
  tmux_socket="selah-test-$$"
  tmux -L "$tmux_socket" new-session -d -s t -x 80 -y 25 "$1"
}
pane() { tmux -L "$tmux_socket" capture-pane -p -t t; }
keys() { tmux -L "$tmux_socket" send-keys -t t "$@"; }
text() { tmux -L "$tmux_socket" send-keys -t t -l "$1"; }
shows() {
  for _ in $(seq $((${2:-30} * 10))); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "--- screen while waiting for: $1"
  pane
  return 1
}

holds_a_text() {
  [ "$(ls "$1" | grep -c '\.TXT$')" -eq 68 -a -f "$1/title" ]
}

love_search_keys='"Old" Enter "01,19" F2 "love" F1 Esc Esc'
search_love() {
  mkdir -p "$1"
  for f in "$3"/*.TXT; do ln -s "$f" "$1/"; done
  (cd "$1" && PC_KEYS=$love_search_keys "$2" >/dev/null 2>&1)
}
