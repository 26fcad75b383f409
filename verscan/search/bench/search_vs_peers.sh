#!/bin/sh
# The whole VERSCAN process searching the Old Testament for KING AND LORD,
# headless from start to exit, side by side with grep, ripgrep and diatheke
# over the same text. Prints the medians, the ratios against VERSCAN and
# what each one counted.
#
#   search_vs_peers.sh <package directory> [runs]
set -eu

package=$(cd "${1:?usage: $0 PACKAGE_DIR [RUNS]}" && pwd)
runs=${2:-100}
for tool in hyperfine grep rg diatheke; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 77; }
done
[ -x "$package/VERSCAN" ] && [ -f "$package/39-MALA.TXT" ] || { echo "no VERSCAN or book files in $package" >&2; exit 77; }
module=$(diatheke -b system -k modulelist | grep -o '^engKJV[^ ]*\|^KJV ' | head -n 1 | tr -d ' ')
[ -n "$module" ] || { echo "no King James module for diatheke" >&2; exit 77; }

# VERSCAN writes its result file into the current directory: a scratch one
# holding links to the 39 books, emptied of result files before every run.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
books=""
for n in $(seq -w 1 39); do
  for f in "$package/$n"-*.TXT; do ln -s "$f" "$work/"; books="$books $(basename "$f")"; done
done
cd "$work"

keys='"Old" Enter "OT" F2 "KING" Tab "LORD" F1 Esc Esc'
verscan="env PC_KEYS='$keys' $package/VERSCAN"
grep_run="env LC_ALL=C grep -c -i -w -e king -e lord$books"
rg_run="rg -c -i -w -e king -e lord$books"
diatheke_run="diatheke -b $module -s multiword -r Gen-Mal -k king lord"
# As it is usually typed: the whole Bible.
diatheke_all_run="diatheke -b $module -s multiword -k king lord"

hyperfine -N --style basic --warmup 5 --runs "$runs" --prepare "sh -c 'rm -f KING-*.TXS'" \
  --export-csv times.csv -n VERSCAN "$verscan" -n grep "$grep_run" -n rg "$rg_run" >/dev/null
hyperfine -N --style basic --warmup 1 --runs 10 --export-csv diatheke.csv \
  -n diatheke "$diatheke_run" -n diatheke-all "$diatheke_all_run" >/dev/null

echo "median times (ms) and ratio VERSCAN / peer:"
tail -n +2 diatheke.csv >>times.csv
awk -F, 'NR == 1 { next } { name[NR] = $1; median[NR] = $4 * 1000 }
  $1 == "VERSCAN" { own = $4 * 1000 }
  END { for (i = 2; i <= NR; ++i) printf "  %-9s %8.2f ms   %6.3f\n", name[i], median[i], own / median[i] }' times.csv

rm -f KING-*.TXS
env PC_KEYS="$keys" "$package/VERSCAN" >/dev/null
echo "counted:"
echo "  VERSCAN   $(grep -c '^==>' KING-001.TXS) verses (whole words, KING and LORD in one verse)"
echo "  grep      $(LC_ALL=C grep -h -c -i -w -e king -e lord $books | awk '{ s += $1 } END { print s }') lines (either word, per line of a book file)"
echo "  rg        $(rg -c -i -w -e king -e lord $books | awk -F: '{ s += $2 } END { print s }') lines (either word, per line of a book file)"
echo "  diatheke  $(diatheke -b "$module" -s multiword -r Gen-Mal -k king lord | grep -o '[0-9]* matches' | cut -d' ' -f1) verses (both as parts of words, per verse)"
echo "  diatheke-all $(diatheke -b "$module" -s multiword -k king lord | grep -o '[0-9]* matches' | cut -d' ' -f1) verses (the same, Genesis to Revelation)"
