#!/bin/sh
# selahword search and show on the command line, side by side with the
# peers a reader would pick instead, each command's output to a pipe:
#   search KING AND LORD over the whole Bible: grep and ripgrep over the
#     same 66 book files, diatheke's multiword search and bible's
#     concordance (??king then ?and lord), with what each one counted and
#     the right count (verse_count.py: whole words, both in one verse);
#   show John 3:16 and the whole of John: bible and diatheke.
# selahword's search reads through the text's word index (made in the
# work directory by the first search, before the timing); selahword-scan is
# the same search without it (no work directory to keep an index in; the
# env that says so costs it one more exec). Given a second build directory
# (another version, to compare with), its launcher's search is the row
# selahword-base, with an index of its own (its env costs it one more exec
# too; selahword-env is this one's search the same way).
# The rounds are interleaved (each round runs every command once in turn,
# several times) and the medians are over all rounds; ratios are
# selahword / peer (below 1: selahword is faster).
#
#   bench/command_line_vs_peers.sh [build-directory] [rounds] [runs per round] [base-build-directory]
set -eu

build=$(cd "${1:-build}" && pwd)
rounds=${2:-10}
runs=${3:-10}
base=${4:+$(cd "$4" && pwd)}
here=$(cd "$(dirname "$0")" && pwd)
for tool in hyperfine grep rg diatheke bible python3 cmake c++; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 77; }
done
[ -f "$build/package/66-REVS.TXT" ] || { echo "no book files in $build/package" >&2; exit 77; }
module=$(diatheke -b system -k modulelist | grep -o '^engKJV[^ ]*\|^KJV ' | head -n 1 | tr -d ' ')
[ -n "$module" ] || { echo "no King James module for diatheke (apt-get install sword-text-kjv)" >&2; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The launcher finds its texts from where it is installed.
cmake --install "$build" --prefix "$work/inst" >/dev/null
selahword="$work/inst/bin/selahword"
[ -z "$base" ] || cmake --install "$base" --prefix "$work/base" >/dev/null
books=$(ls "$build"/package/[0-6][0-9]-*.TXT | tr '\n' ' ')
printf '??king\n?and lord\n' >"$work/bible-king-lord"
c++ -O2 -std=c++20 -Wall -Wextra -Werror -o "$work/with_input" "$here/with_input.cpp"
export XDG_DATA_HOME="$work/data"

# measure TITLE -n NAME COMMAND...: hyperfine's -n/command pairs, the first selahword's.
measure() {
  title=$1
  shift
  rm -f "$work"/times.json.*
  round=0
  while [ "$round" -lt "$rounds" ]; do
    round=$((round + 1))
    hyperfine -N --style none --output=pipe --warmup 1 --runs "$runs" --export-json "$work/times.json.$round" "$@" \
      >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; exit 1; }
  done
  echo
  echo "$title"
  python3 - "$work/counts" "$work"/times.json.* <<'PY'
import json, statistics, sys
counts = dict(line.rstrip("\n").split(" ", 1) for line in open(sys.argv[1]))
times = {}
for path in sys.argv[2:]:
    for result in json.load(open(path))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
own = statistics.median(next(iter(times.values())))
for name, values in times.items():
    median = statistics.median(values) * 1000
    print(f"  {name:14} {median:9.2f} ms  ratio {own / statistics.median(values):7.3f}   {counts.get(name, '')}")
PY
}

right=$(python3 "$here/../verscan/search/bench/verse_count.py" AND KING,LORD $books)
diatheke_out=$(diatheke -b "$module" -s multiword -k king lord)
{
  echo "selahword $("$selahword" search --count king lord) verses"
  echo "selahword-scan $(env XDG_DATA_HOME=/dev/null/none "$selahword" search --count king lord) verses"
  if [ -n "$base" ]; then
    echo "selahword-base $(env XDG_DATA_HOME="$work/base-data" "$work/base/bin/selahword" search --count king lord) verses"
    echo "selahword-env $("$selahword" search --count king lord) verses"
  fi
  echo "grep $(env LC_ALL=C grep -h -c -i -w -e king -e lord $books | awk '{ s += $1 } END { print s }') lines holding either word"
  echo "rg $(rg -c -i -w -e king -e lord $books | awk -F: '{ s += $NF } END { print s }') lines holding either word"
  echo "diatheke $(echo "$diatheke_out" | grep -o '[0-9]* matches' | cut -d' ' -f1) matches, $(echo "$diatheke_out" |
    tr ';' '\n' | sed 's/ -- .*//;s/^ *//;s/ *$//' | grep '[0-9]:[0-9]' | sort -u | wc -l) different verses (parts of words)"
  echo "bible $(bible <"$work/bible-king-lord" | grep -o '[0-9]* refs in combined' | cut -d' ' -f1) verses"
} >"$work/counts"
echo "KING AND LORD, whole Bible: the right count is $right verses"
set --
[ -z "$base" ] || set -- -n selahword-base "env XDG_DATA_HOME=$work/base-data $work/base/bin/selahword search --count king lord" \
  -n selahword-env "env XDG_DATA_HOME=$work/data $selahword search --count king lord"
measure "search KING AND LORD, whole Bible" \
  -n selahword "$selahword search --count king lord" \
  -n selahword-scan "env XDG_DATA_HOME=/dev/null/none $selahword search --count king lord" \
  "$@" \
  -n grep "env LC_ALL=C grep -c -i -w -e king -e lord $books" \
  -n rg "rg -c -i -w -e king -e lord $books" \
  -n bible "$work/with_input $work/bible-king-lord bible" \
  -n diatheke "diatheke -b $module -s multiword -k king lord"

verses() { grep -c "$1"; }
{
  echo "selahword $("$selahword" show John 3:16 | verses '^John 3:16 ') verse"
  echo "bible $(bible jn3:16 | verses '^ *16 ') verse"
  echo "diatheke $(diatheke -b "$module" -f plain -k 'John 3:16' | verses '^John 3:16:') verse"
} >"$work/counts"
measure "show John 3:16" \
  -n selahword "$selahword show John 3:16" \
  -n bible "bible jn3:16" \
  -n diatheke "diatheke -b $module -f plain -k John\ 3:16"

{
  echo "selahword $("$selahword" show John | verses '^John [0-9]') verses"
  echo "bible $(bible jn1:1-jn21:25 | verses '^ *[0-9]') verses"
  echo "diatheke $(diatheke -b "$module" -f plain -k John | verses '^John [0-9]') verses"
} >"$work/counts"
measure "show John (the whole book, 879 verses)" \
  -n selahword "$selahword show John" \
  -n bible "bible jn1:1-jn21:25" \
  -n diatheke "diatheke -b $module -f plain -k John"
