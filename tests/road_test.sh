#!/bin/sh
# The whole package as a user meets it: installed into a prefix, started as
# selahword from another directory, and the road of one search walked in a
# real terminal (tmux): the search, the viewer, the review, the editor, the
# manual. Skipped (77) when the book files or tmux are missing.
#
#   road_test.sh BUILD-DIRECTORY
build=$(cd "$1" && pwd)
[ -f "$build/package/01-GENS.TXT" ] || { echo "no book files: skipped"; exit 77; }
command -v tmux >/dev/null 2>&1 || { echo "no tmux: skipped"; exit 77; }
. "$(dirname "$0")/lib.sh"

prefix="$scratch/prefix"
# A file of the user's own in the package directory is not the package's.
notes="$build/package/NOTES-$$.TXT"
echo "my notes" > "$notes"
cmake --install "$build" --prefix "$prefix" >/dev/null || { rm -f "$notes"; echo "FAILED: cmake --install"; exit 1; }
rm -f "$notes"
check "the installed text is the bookmaker's 68 files and its title" holds_a_text "$prefix/share/selahword/kjv"
check "a user's file in the package directory is not installed" [ ! -e "$prefix/share/selahword/kjv/NOTES-$$.TXT" ]
check "the copyright file is installed" [ -f "$prefix/share/doc/selahword/copyright" ]
check "the launcher is installed" [ -x "$prefix/bin/selahword" ]
check "--version" sh -c "'$prefix/bin/selahword' --version | grep -q '^selahword [0-9]'"
check "--help" sh -c "'$prefix/bin/selahword' --help | grep -q -- '--text'"
check "--list names the King James Version" sh -c "'$prefix/bin/selahword' --list | grep -q '^kjv  *King James Version'"

home="$scratch/home"
mkdir -p "$home" "$scratch/elsewhere"
work="$home/.local/share/selahword/kjv"
export HOME="$home"
unset XDG_DATA_HOME

# The same search headless first: its result file is what the terminal run must write.
reference="$scratch/reference"
search_love "$reference" "$prefix/libexec/selahword/VERSCAN" "$build/package"
check "the headless search wrote LOVE-001.TXS" [ -s "$reference/LOVE-001.TXS" ]

printer="$scratch/printer"
in_tmux \
  "cd '$scratch/elsewhere' && env -u PC_KEYS -u PC_SHARED TERM=xterm-256color LPT1='$printer' '$prefix/bin/selahword'; rc=\$?; stty -a > '$scratch/stty'; echo EXIT=\$rc; sleep 120"
check "the opening question" shows "???"
check "the opening screen names the text" shows "The Holy Bible  ·  King James Version"
title() { tmux -L "$tmux_socket" display -p -t t '#{pane_title}'; }
check "the window title names the text" [ "$(title)" = "SELAHWORD - King James Version" ]
text Old; keys Enter
check "the Old Testament book screen" shows "OLD TESTAMENT"
text "01,19"; keys F2
check "the entry screen" shows "Entry screen for search information."
text love; keys F1
check "the results dialog with its total" shows "Match total"
check "the dialog names the file" shows "File created called.....  LOVE-001.TXS"
keys F1
check "SEE shows the result file and its text" shows "LOVE-001.TXS · King James Version"
check "SEE shows a reference line" shows "==>"
keys Escape
check "back on the dialog" shows "Hit F1 to view it now."
keys Escape
check "back on the book screen" shows "OLD TESTAMENT"
keys F9
check "the chooser lists the result file" shows "LOVE-001.TXS"
keys Enter
check "the chosen file" shows " Chosen file=LOVE-001.TXS"
keys F1
check "KALAM edits the file" shows "Search fields= LOVE"
text "REVIEWED "
keys F10
check "back on the book screen after the editor" shows "OLD TESTAMENT"
keys F10
check "LECTERN shows its section menu" shows "User's Manual"
text Q
check "back on the book screen after the manual" shows "OLD TESTAMENT"
keys Escape
check "VERSCAN ended with 0" shows "EXIT=0"
check "the window title is given back" [ "$(title)" != "SELAHWORD - King James Version" ]
for mode in icanon echo isig ixon; do
  check "the terminal is sane afterwards: $mode" grep -Eq "(^| )$mode( |\$)" "$scratch/stty"
done

result="$work/LOVE-001.TXS"
check "the result file lives in the work directory" [ -f "$result" ]
check "nothing was written where selahword was started" [ -z "$(ls -A "$scratch/elsewhere")" ]
# The editor typed at the top of the file and saved it with a Ctrl-Z after the text.
expected="$scratch/expected"
{ printf 'REVIEWED '; cat "$reference/LOVE-001.TXS"; printf '\032'; } > "$expected"
check "the edited result file, byte for byte" cmp -s "$expected" "$result"

# A second text, when it was built: the World English Bible in a work directory of its own.
if [ -d "$prefix/share/selahword/web" ]; then
  (cd "$scratch/elsewhere" && PC_KEYS='"New" Enter "43" F2 "world" F1 Esc Esc' "$prefix/bin/selahword" --text web >/dev/null 2>&1)
  webresult="$home/.local/share/selahword/web/WORL-001.TXS"
  check "the web search wrote its result file in its own work directory" [ -f "$webresult" ]
  check "the web search finds John 3:16" sh -c "grep -a -A1 '==>.*JOHN.*3.*V: *16' '$webresult' | grep -q 'loved the world'"
  check "the two texts keep their result files apart" [ ! -e "$work/WORL-001.TXS" ]
fi

checks_passed
