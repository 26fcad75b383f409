# Shared by the shell tests. Sourcing it gives:
#   $scratch            a fresh directory under TMPDIR, removed at exit
#   check WHAT CMD...   runs CMD, prints ok/FAILED and counts failures
#   checks_passed       the summary; its status is the test's
#   in_tmux COMMAND     starts COMMAND in an 80x25 tmux window of the test's own
#   pane, keys, text    the window's screen, keys sent by name, text sent as is
#   shows TEXT [SECS]   waits (30 s) for TEXT on the screen, else prints it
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
