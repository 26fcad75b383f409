#!/bin/sh
# The whole VERSCAN process, headless from start to exit, searching the
# book files side by side with grep, ripgrep and a memchr yardstick (the
# floor of reading every byte) over the same files, for five searches:
# OT KING AND LORD, OT THE, NT LORD OR GOD, Genesis alone and 14 books
# (KING AND LORD both). diatheke joins the first one.
#
# Every command's output goes to a pipe: hyperfine would send it to
# /dev/null, and GNU grep then stops at its first match. Every command is
# one process: VERSCAN's keys and grep's LC_ALL=C are in hyperfine's own
# environment, not given through env, whose start would count. The rounds
# are interleaved (each round runs every command of a search in turn, each
# round starting with another) and the medians are over all rounds. Prints,
# per search, each command's median, the ratio VERSCAN / command and what
# each one counted, with the right count from verse_count.py beside them.
#
# With BEFORE set to another package directory, its VERSCAN runs in the
# same rounds as "before", and its result file is compared with the
# package's own, byte for byte.
#
#   [BEFORE=<package directory>] search_vs_peers.sh <package directory> [rounds] [runs per round]
set -eu

package=$(cd "${1:?usage: $0 PACKAGE_DIR [ROUNDS] [RUNS]}" && pwd)
rounds=${2:-10}
runs=${3:-12}
here=$(cd "$(dirname "$0")" && pwd)
for tool in hyperfine grep rg diatheke python3 c++; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 77; }
done
[ -x "$package/VERSCAN" ] && [ -f "$package/66-REVS.TXT" ] || { echo "no VERSCAN or book files in $package" >&2; exit 77; }
before=${BEFORE:+$(cd "$BEFORE" && pwd)}
[ -z "$before" ] || [ -x "$before/VERSCAN" ] || { echo "no VERSCAN in $before" >&2; exit 77; }
module=$(diatheke -b system -k modulelist | grep -o '^engKJV[^ ]*\|^KJV ' | head -n 1 | tr -d ' ')
[ -n "$module" ] || { echo "no King James module for diatheke" >&2; exit 77; }

# VERSCAN writes its result file into the current directory: a scratch one
# holding links to the books, emptied of result files before every run.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -Wall -Wextra -Werror -o "$work/memchr_yardstick" "$here/../../../bench/memchr_yardstick.cpp"
for f in "$package"/[0-6][0-9]-*.TXT; do ln -s "$f" "$work/"; done
cd "$work"

books() {  # books FIRST LAST: the file names of books FIRST to LAST
  for n in $(seq "$1" "$2"); do echo "$(printf %02d "$n")"-*.TXT; done | tr '\n' ' '
}

# compare NAME KEYS MODE WORDS FILES [EXTRA-NAME EXTRA-COMMAND]
compare() {
  name=$1 keys=$2 mode=$3 words=$4 files=$5
  patterns=$(echo "$words" | tr 'A-Z,' 'a-z ' | sed 's/[a-z]*/-e &/g')
  printf '%s' "$keys" >keys
  {
    echo "VERSCAN $package/VERSCAN"
    echo "grep grep -c -i -w $patterns $files"
    echo "rg rg -c -i -w $patterns $files"
    echo "memchr $work/memchr_yardstick $files"
    [ -z "$before" ] || echo "before $before/VERSCAN"
  } >commands
  rm -f times.json.*
  round=0
  while [ "$round" -lt "$rounds" ]; do
    round=$((round + 1))
    # Each round starts with the next command: the first one of a call
    # tends to run slower.
    set --
    while read -r command_name command_line; do
      set -- "$@" -n "$command_name" "$command_line"
    done <commands
    head -n 1 commands >first && tail -n +2 commands >rest && cat rest first >commands
    PC_KEYS=@"$work/keys" LC_ALL=C hyperfine -N --style none --output=pipe --warmup 2 --runs "$runs" --prepare "sh -c 'rm -f *.TXS'" \
      --export-json "times.json.$round" "$@" >/dev/null
  done

  if [ -n "$before" ]; then
    rm -f ./*.TXS
    env PC_KEYS=@"$work/keys" "$before/VERSCAN" >/dev/null
    before_count=$(cat ./*.TXS | grep -c '^==>')
    before_sum=$(cat ./*.TXS | md5sum)
  fi
  rm -f ./*.TXS
  env PC_KEYS=@"$work/keys" "$package/VERSCAN" >/dev/null
  right=$(python3 "$here/verse_count.py" "$mode" "$words" $files)
  {
    echo "VERSCAN $(cat ./*.TXS | grep -c '^==>') verses"
    echo "grep $(env LC_ALL=C grep -h -c -i -w $patterns $files | awk '{ s += $1 } END { print s }') lines holding any of the words"
    echo "rg $(rg -c -i -w $patterns $files | awk -F: '{ s += $NF } END { print s }') lines holding any of the words"
    echo "memchr $(./memchr_yardstick $files) (reads every byte, answers nothing)"
    if [ -n "$before" ]; then
      if [ "$before_sum" = "$(cat ./*.TXS | md5sum)" ]; then same="the same result file"; else same="ANOTHER result file"; fi
      echo "before $before_count verses, $same"
    fi
  } >counts
  echo
  echo "$name: right count $right verses ($mode of $words, whole words, per verse)"
  python3 - counts times.json.* <<'PY'
import json, statistics, sys
counts = dict(line.rstrip("\n").split(" ", 1) for line in open(sys.argv[1]))
times = {}
for path in sys.argv[2:]:
    for result in json.load(open(path))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
own = statistics.median(times["VERSCAN"])
open("own_ms", "w").write(f"{own * 1000}\n")
for name, values in times.items():
    median = statistics.median(values) * 1000
    print(f"  {name:9} {median:8.2f} ms  ratio {own * 1000 / median:6.3f}   {counts[name]}")
PY
}

ot=$(books 1 39)
nt=$(books 40 66)
fourteen=$(books 1 14)
compare "OT KING AND LORD" '"Old" Enter "OT" F2 "KING" Tab "LORD" F1 Esc Esc' AND KING,LORD "$ot"
cp own_ms king_lord_ms
compare "OT THE" '"Old" Enter "OT" F2 "THE" F1 Esc Esc' AND THE "$ot"
compare "NT LORD OR GOD" '"New" Enter "NT" F2 "LORD" Tab "GOD" F9 Esc Esc' OR LORD,GOD "$nt"
compare "Genesis KING AND LORD" '"Old" Enter "01" F2 "KING" Tab "LORD" F1 Esc Esc' AND KING,LORD "$(books 1 1)"
compare "14 books KING AND LORD" \
  '"Old" Enter "01,02,03,04,05,06,07,08,09,10,11,12,13,14" F2 "KING" Tab "LORD" F1 Esc Esc' AND KING,LORD "$fourteen"

# diatheke is a hundred times slower: a few runs, Old Testament and whole Bible.
hyperfine -N --style none --output=pipe --warmup 1 --runs 10 --export-json diatheke.json \
  -n diatheke "diatheke -b $module -s multiword -r Gen-Mal -k king lord" \
  -n diatheke-all "diatheke -b $module -s multiword -k king lord" >/dev/null
echo
echo "diatheke, KING AND LORD (it matches parts of words, and its references repeat and run beyond its count):"
for range in Gen-Mal Gen-Rev; do
  out=$(diatheke -b "$module" -s multiword -r "$range" -k king lord)
  total=$(echo "$out" | grep -o '[0-9]* matches' | cut -d' ' -f1)
  listed=$(echo "$out" | tr ';' '\n' | sed 's/ -- .*//;s/^ *//;s/ *$//' | grep '[0-9]:[0-9]' | sort -u | wc -l)
  echo "  $range: counts $total matches, lists $listed different verses"
done
python3 - diatheke.json king_lord_ms <<'PY'
import json, statistics, sys
own = float(open(sys.argv[2]).read())
for result in json.load(open(sys.argv[1]))["results"]:
    median = statistics.median(result["times"]) * 1000
    print(f"  {result['command']:12} {median:8.2f} ms  ratio VERSCAN (OT) / it {own / median:6.3f}")
PY
