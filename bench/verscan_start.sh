#!/bin/sh
# Whole-process start of VERSCAN, headless: the testament question, the Old
# Testament book screen, and out again. Measured side by side with the
# start of an empty program (/bin/true, through env like VERSCAN), the
# floor of any process start.
#
#   bench/verscan_start.sh [build-directory]
set -eu

build=${1:-build}
package=$(cd "$build/package" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only the first book matters for the start: it decides the question.
if [ -f "$package/01-GENS.TXT" ]; then
  cp "$package/01-GENS.TXT" "$work/"
else
  printf 'BOOK 01          GENESIS\r\n' > "$work/01-GENS.TXT"
fi
printf '"Old" Enter Esc' > "$work/keys"

cd "$work"
hyperfine --shell=none --output=pipe --warmup 20 --runs 300 --export-json "$work/result.json" \
  --command-name VERSCAN "env PC_KEYS=@$work/keys $package/VERSCAN" \
  --command-name true "env PC_KEYS=@$work/keys /bin/true"
python3 - "$work/result.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
v, t = r["VERSCAN"]["median"] * 1000, r["true"]["median"] * 1000
print(f"median: VERSCAN {v:.2f} ms, /bin/true {t:.2f} ms, ratio {v / t:.1f}")
PY
