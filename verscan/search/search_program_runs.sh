#!/bin/sh
# The built VERSCAN searching a directory of small book files, headless:
# to the results dialog, with a missing book (Enter goes on, Esc stops), and
# with F10 typed ahead of the run.
#
#   search_program_runs.sh PACKAGE-DIRECTORY
verscan="$(cd "$1" && pwd)/VERSCAN"
[ -x "$verscan" ] || { echo "no VERSCAN: skipped"; exit 77; }
. "$(dirname "$0")/../../tests/lib.sh"
work=$scratch
timeout=$(command -v timeout)
cd "$work"
printf 'BOOK             THE FIRST BOOK\r\n\r\n.....CHAPTER 1\r\n    1 The king said unto the LORD,\r\n    2 And the king went.\r\n    3 The LORD\r\nheard the king.\r\n' >01-GENS.TXT
printf 'BOOK             THE SECOND BOOK\r\n\r\n.....CHAPTER 5\r\n   10 The LORD is King.\r\n' >02-EXOD.TXT

search() {  # search BOOKS KEYS-AFTER-THE-WORDS
  rm -f KING-*.TXS screen
  PC_KEYS="\"Old\" Enter \"$1\" F2 \"king\" Tab \"lord\" $2" PC_SCREEN=screen PATH="$work" "$timeout" 20 "$verscan" >/dev/null 2>&1
}
verses() { grep -c '^==>' KING-001.TXS; }

search "01,02" "F1 snap Esc Esc"
check "a search ends in the dialog with the total" grep -Eq "Match total\.{13} +3 " screen
check "and the name" grep -q "File created called.....  KING-001.TXS" screen
check "the result file holds the three verses" [ "$(verses)" -eq 3 ]
check "under the header" grep -q "AND  LORD" KING-001.TXS

search "01,03,02" "F1 snap Enter Esc Esc"
check "a missing book is named" grep -q "BIBLE FILE MISSING!  03-LEVI.TXT" screen
check "Enter goes on with the next book" [ "$(verses)" -eq 3 ]

mkfifo 03-LEVI.TXT
search "01,03,02" "F1 snap Enter Esc Esc"
check "a book that is a FIFO is named as missing, without waiting for a writer" grep -q "BIBLE FILE MISSING!  03-LEVI.TXT" screen
rm 03-LEVI.TXT

search "01,03,02" "F1 Esc Esc Esc"
check "Esc stops with the verses found so far" [ "$(verses)" -eq 2 ]

search "01,02" "[F1 F10] snap Enter Esc"
check "F10 typed ahead finishes at once" grep -q "NO MATCHES, THUS NO OUTPUT FILE CREATED! NOW HIT ENTER!" screen
check "and leaves no file" [ ! -e KING-001.TXS ]

checks_passed
