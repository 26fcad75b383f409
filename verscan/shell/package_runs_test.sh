#!/bin/sh
# VERSCAN on the real package: the road of one search, headless, and a run
# in a real terminal (tmux). Skipped (77) when the book files were not made.
#
#   package_runs_test.sh PACKAGE-DIRECTORY
package=$(cd "$1" && pwd)
[ -f "$package/01-GENS.TXT" ] && [ -f "$package/19-PSLM.TXT" ] || { echo "no book files: skipped"; exit 77; }
. "$(dirname "$0")/../../tests/lib.sh"
# The snapshots are kept outside the directory searched: the chooser lists
# every file there, newest first, and a snapshot file written in a later
# second than the result file would come first.
work=$scratch/run
screen=$scratch/screen
mkdir "$work"
for f in "$package"/*.TXT; do ln -s "$f" "$work/"; done

# The road of one search: start, Old, 01,19 F2, LOVE F1, the dialog, the
# viewer, back, the review with the chooser, the file picked, the editor.
cd "$work"
PC_KEYS='"Old" Enter "01,19" F2 "love" F1 snap F1 snap Esc snap Esc snap F9 snap Enter snap F1 snap' \
  PC_SCREEN="$screen" PATH="$work" "$package/VERSCAN" >/dev/null 2>&1
status=$?
check "the key script ran out at the end (124)" [ "$status" -eq 124 ]
check "the result file is LOVE-001.TXS" [ -f LOVE-001.TXS ]
check "its header names the word" grep -q "Search fields= LOVE " LOVE-001.TXS
check "the dialog shows the name" grep -q "File created called.....  LOVE-001.TXS" "$screen"
check "the dialog shows a total" grep -Eq "Match total\.{13} +[0-9,]+ " "$screen"
if [ -x "$package/SEE" ]; then
  check "the viewer showed the result file" grep -q "=== SEE" "$screen"
fi
check "the chooser offered the file" sh -c 'grep -A 25 "=== choose" "$1" | grep -q "LOVE-001.TXS"' sh "$screen"
check "the chosen file" grep -q " Chosen file=LOVE-001.TXS    ==> Hit ENTER" "$screen"
check "FILELIST is gone" [ ! -e FILELIST ]
if [ -x "$package/KALAM" ]; then
  check "the editor opened it" grep -q "=== KALAM" "$screen"
fi
rm -f LOVE-001.TXS

# In a directory the user cannot write, the chooser's answer cannot be
# written: VERSCAN says so on row 25 and goes back to the book screen.
# (root writes anywhere, so the run is then made as nobody.)
as_user=""
[ "$(id -u)" -eq 0 ] && as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
if [ -z "$as_user" ] || command -v setpriv >/dev/null 2>&1; then
  mkdir "$work/readonly" "$work/screens"
  for f in "$package"/*.TXT; do ln -s "$f" "$work/readonly/"; done
  printf 'x\r\n' > "$work/readonly/LOVE-001.TXS"
  chmod 755 "$scratch" "$work"
  chmod 555 "$work/readonly"
  chmod 777 "$work/screens"
  (cd "$work/readonly" && $as_user env PC_KEYS='"Old" Enter F9 Enter snap Enter snap Esc' \
    PC_SCREEN="$work/screens/screen" PATH="$package" "$package/VERSCAN" >/dev/null 2>&1)
  check "read-only directory: the chooser's failure is said" \
    grep -q "choose COULD NOT WRITE FILELIST IN THIS DIRECTORY. HIT ENTER." "$work/screens/screen"
  check "read-only directory: back on the book screen" \
    sh -c "tail -n 26 '$work/screens/screen' | grep -q 'OLD TESTAMENT BOOKS'"
  chmod 755 "$work/readonly"
fi

# In a real terminal: the question, the Old Testament screen, the Psalms in
# the viewer, back, out, and the terminal as it was.
if command -v tmux >/dev/null 2>&1; then
  in_tmux \
    "cd '$work' && '$package/VERSCAN'; rc=\$?; stty -a > '$work/stty'; echo EXIT=\$rc; sleep 60"
  check "terminal: the question" shows "Work with the NEW or the OLD Testament?  ???"
  keys Old Enter
  check "terminal: the Old Testament screen" shows "OLD TESTAMENT BOOKS"
  if [ -x "$package/SEE" ]; then
    keys 19 F1
    check "terminal: the Psalms in the viewer" shows "THE BOOK OF PSALMS"
    keys Escape
    check "terminal: back on the book screen" shows "OLD TESTAMENT BOOKS"
  fi
  keys Escape
  check "terminal: VERSCAN ended with 0" shows "EXIT=0"
  check "terminal: sane again" sh -c "grep -q ' icanon' '$work/stty' && grep -Eq ' echo( |$)' '$work/stty'"
fi

checks_passed
