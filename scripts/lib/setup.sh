# Shared set-up for the scripts: the Debian packages the project needs and a helper that
# installs whichever of them are missing. Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

BUILD_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-l10n-tools
  qt6-qpa-plugins qt6-gtk-platformtheme
  fonts-dejavu-core
)

# The fuzz targets (scripts/fuzz): clang and its libFuzzer.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Readers and validators the tests check our output with.
TEST_PACKAGES=(
  qt6-translations-l10n
  libreoffice-writer-nogui unrtf poppler-utils
  desktop-file-utils appstream xvfb xauth
  weston qt6-wayland
  dpkg-dev file lintian man-db
  "${FUZZ_PACKAGES[@]}"
)

# Only for measuring (scripts/bench).
BENCH_PACKAGES=(libbenchmark-dev valgrind time xvfb xauth)

# Only for redrawing the pictures and the icon (scripts/render-assets).
ART_PACKAGES=(librsvg2-bin imagemagick fonts-dejavu-core)

# Installs the named Debian packages that are not installed yet.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" "$@"
  cmake --build "$dir" -j "$JOBS"
}
