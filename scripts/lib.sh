# Shared by the set-up scripts: install what is missing, configure and build.

SELAH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

# Installs the Debian packages that are not there yet.
need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

BUILD_PACKAGES=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev bible-kjv)
TEST_PACKAGES=(clang libclang-rt-dev tmux sword-text-web libsword-utils)

# build DIR [cmake options...]
build() {
  local dir=$1
  shift
  cmake -S "$SELAH_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
}
