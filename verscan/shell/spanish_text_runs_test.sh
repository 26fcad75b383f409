#!/bin/sh
# VERSCAN on the Reina-Valera 1909, headless: the book screen names the books
# in Spanish, and a word with a letter of the PC set is found whole.
# Skipped (77) when the text was not made.
#
#   spanish_text_runs_test.sh PACKAGE-DIRECTORY TEXT-DIRECTORY
set -u

package=$(cd "$1" && pwd)
text=${2:-}
[ -n "$text" ] && [ -f "$text/01-GENS.TXT" ] && [ -f "$text/20-PROV.TXT" ] || { echo "no Spanish book files: skipped"; exit 77; }
text=$(cd "$text" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$text"/*.TXT; do ln -s "$f" "$work/"; done

failures=0
check() {  # check WHAT COMMAND...
  what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# "coraz", then 162 (ó in the PC set), "n": the whole Old Testament.
cd "$work"
PC_KEYS='"Old" Enter snap "ot" F2 "coraz" Code-162 "n" F1 snap Esc Esc' \
  PC_SCREEN="$work/screen" PATH="$work" "$package/VERSCAN" >/dev/null 2>&1
check "the book screen names Genesis in Spanish" grep -q "01 Génesis" screen
check "the dialog names the result file" grep -q "File created called.....  CORA-001.TXS" screen
check "702 verses found" grep -q "Match total.............      702 " screen
check "the header holds the word in the PC set" grep -aq "Search fields= CORAZ$(printf '\242')N " CORA-001.TXS
check "Proverbs 4:23 is among them" \
  grep -aq "   23 Sobre toda cosa guardada guarda tu coraz$(printf '\242')n; porque de $(printf '\202')l mana la vida." CORA-001.TXS

# In a real terminal (tmux): words typed in UTF-8 arrive as PC characters,
# ñ folded to Ñ, ó kept (the set has no capital for it).
if command -v tmux >/dev/null 2>&1; then
  socket="verscan-spanish-$$"
  trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
  rm -f ./*.TXS
  tmux -u -L "$socket" new-session -d -s v -x 80 -y 25 "cd '$work' && PATH='$work' '$package/VERSCAN'; sleep 60"
  pane() { tmux -L "$socket" capture-pane -p -t v; }
  shows() {  # waits up to five seconds for the text
    for _ in $(seq 50); do
      pane | grep -qF -- "$1" && return 0
      sleep 0.1
    done
    return 1
  }
  keys() { tmux -L "$socket" send-keys -t v "$@"; }
  shows "???" && keys Old Enter
  shows "OLD TESTAMENT BOOKS" && keys ot F2
  shows "Search 1:" && keys -l "señor" && keys Down && keys -l "corazón" && keys Enter
  check "terminal: ñ typed is Ñ in the field" shows "Search 1:  SEÑOR"
  check "terminal: ó typed stays ó" shows "Search 2:  CORAZóN"
  keys F1
  check "terminal: 25 verses hold both" shows "Match total.............       25 "
  keys Escape
  shows "OLD TESTAMENT BOOKS" && keys Escape
fi

[ "$failures" -eq 0 ]
