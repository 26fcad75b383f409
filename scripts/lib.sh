# Shared by the set-up scripts: install what is missing, configure and build,
# run a fuzz target.

SELAH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# JOBS set beforehand (as on a shared machine) is kept.
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# Installs the Debian packages that are not installed yet, without the ones
# they only recommend. dpkg-query's status is "installed" only for a package
# that is there now (dpkg -s also answers for a removed, unpurged one).
need_packages() {
  local missing=() p
  for p in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the programs and the King James text needs; the tests add
# their libraries, the sanitizer and fuzzer compiler, tmux, the second and
# third texts and man (to check the manual page).
RUN_PACKAGES=(cmake g++ make bible-kjv)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev tmux sword-text-web sword-text-sparv libsword-utils
  man-db)
# What making the Debian packages needs (dpkg-shlibdeps reads the programs'
# libraries with the help of file); lintian, which checks them, brings some
# 140 packages of its own, so only CI installs it.
DEB_PACKAGES=(dpkg-dev file)
DEB_CHECK_PACKAGES=(lintian)

# build DIR [cmake options...]
build() {
  local dir=$1
  shift
  cmake -S "$SELAH_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
}

# run_fuzz_target TARGET SECONDS CORPUS...: a libFuzzer target run for the
# time on the corpora (new inputs go into the first), with the limits CI
# gives every target.
run_fuzz_target() {
  local target=$1 seconds=$2
  shift 2
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$@"
}
