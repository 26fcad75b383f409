#!/bin/sh
# The launcher's cost: VERSCAN started through selahword against VERSCAN
# started directly in the same work directory, side by side, headless (the
# testament question, the Old Testament book screen, and out again).
#
#   bench/launcher_start.sh [build-directory]
set -eu

build=$(cd "${1:-build}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
export HOME="$scratch/home"
unset XDG_DATA_HOME
printf '"Old" Enter Esc' > "$scratch/keys"
# The first start makes the work directory; every later one finds it made.
PC_KEYS="@$scratch/keys" "$scratch/prefix/bin/selahword" >/dev/null
cd "$HOME/.local/share/selahword/kjv"
hyperfine --shell=none --output=pipe --warmup 20 --runs 300 \
  --command-name VERSCAN "env PC_KEYS=@$scratch/keys $scratch/prefix/libexec/selahword/VERSCAN" \
  --command-name selahword "env PC_KEYS=@$scratch/keys $scratch/prefix/bin/selahword"
