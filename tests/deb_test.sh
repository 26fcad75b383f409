#!/bin/sh
# The Debian packages as a user gets them: lintian finds no error and no
# warning, each package holds what it should, and the programs unpacked into
# a scratch root (dpkg -x) run one search through the installed launcher,
# writing the same result file as the build's own VERSCAN.
#
#   deb_test.sh DEB-DIRECTORY BUILD-DIRECTORY
debs=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
. "$(dirname "$0")/lib.sh"

programs_deb=$(ls "$debs"/selahword_*.deb)
kjv_deb=$(ls "$debs"/selahword-kjv_*_all.deb)

if command -v lintian >/dev/null 2>&1; then
  lintian "$debs"/*.deb > "$scratch/lintian" 2>&1
  cat "$scratch/lintian"
  check "lintian: no error and no warning" sh -c "! grep -q '^[EW]:' '$scratch/lintian'"
else
  echo "no lintian: its check skipped"
fi

field() { dpkg-deb -f "$1" "$2"; }
depends_on_a_text_and_libc() { field "$programs_deb" Depends | grep -q '^selahword-kjv | selahword-text, libc6'; }
check "selahword depends on a text and the C library" depends_on_a_text_and_libc
check "selahword-kjv is architecture-independent" [ "$(field "$kjv_deb" Architecture)" = all ]
check "selahword-kjv provides a text" [ "$(field "$kjv_deb" Provides)" = selahword-text ]

root="$scratch/root"
for deb in "$debs"/*.deb; do
  dpkg -x "$deb" "$root"
  package=$(field "$deb" Package)
  check "$package has its copyright file and changelog" \
    [ -f "$root/usr/share/doc/$package/copyright" -a -f "$root/usr/share/doc/$package/changelog.gz" ]
done
check "the manual page is installed" [ -f "$root/usr/share/man/man1/selahword.1.gz" ]
for program in VERSCAN LECTERN KALAM SEE choose; do
  check "$program is installed, stripped" sh -c "file '$root/usr/libexec/selahword/$program' | grep -q ', stripped'"
done
check "the King James text is the 68 files and its title" holds_a_text "$root/usr/share/selahword/kjv"

export HOME="$scratch/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
check "--list names the King James Version" sh -c "'$root/usr/bin/selahword' --list | grep -q '^kjv  *King James Version (default)'"

reference="$scratch/reference"
search_love "$reference" "$build/package/VERSCAN" "$build/package"
(cd "$scratch" && PC_KEYS=$love_search_keys "$root/usr/bin/selahword" >/dev/null 2>&1)
result="$HOME/.local/share/selahword/kjv/LOVE-001.TXS"
check "the installed launcher's search wrote its result file" [ -s "$result" ]
check "the result file is the build's own, byte for byte" cmp -s "$reference/LOVE-001.TXS" "$result"
checks_passed
