#!/bin/sh
# The manual page reads cleanly: neither man nor groff has a warning for it.
# Skipped (77) when man is not installed.
#
#   man_page_test.sh PAGE
page=$1
command -v man >/dev/null 2>&1 || { echo "no man: skipped"; exit 77; }
. "$(dirname "$0")/lib.sh"

LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" > "$scratch/page" 2> "$scratch/warnings"
check "man shows the page" grep -q "selahword - read and search the Bible" "$scratch/page"
check "man has no warning" [ ! -s "$scratch/warnings" ]
check "groff has no warning" sh -c "groff -ww -z -man '$page' 2>&1 | grep -q . && exit 1 || exit 0"
for section in OPTIONS "PROGRAMS AND KEYS" TEXTS FILES ENVIRONMENT "EXIT STATUS"; do
  check "the page has $section" grep -q "^$section" "$scratch/page"
done
for setting in LPT1 PC_VIDEO NO_COLOR ESCDELAY TMPDIR XDG_DATA_HOME; do
  check "the page names $setting" grep -q "^       $setting" "$scratch/page"
done
checks_passed
