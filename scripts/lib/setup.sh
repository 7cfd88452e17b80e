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

# What the program runs on at a desktop besides X11: a native Wayland client where the session
# is Wayland's (the package recommends it too).
DESKTOP_PACKAGES=(qt6-wayland)

# The fuzz targets (scripts/fuzz): clang and its libFuzzer, of the release's default clang.
FUZZ_PACKAGES=(clang libclang-rt-dev)

# Readers and validators the tests check our output with; display servers to run the windows on
# and the session bus Qt asks there; the locales the tests switch to.
TEST_PACKAGES=(
  qt6-translations-l10n
  libreoffice-writer-nogui unrtf poppler-utils
  desktop-file-utils appstream xvfb xauth
  weston "${DESKTOP_PACKAGES[@]}" dbus-daemon
  dpkg-dev file lintian man-db
  locales-all
  "${FUZZ_PACKAGES[@]}"
)

# Only for measuring (scripts/bench).
BENCH_PACKAGES=(libbenchmark-dev valgrind time xvfb xauth)

# Only for redrawing the pictures and the icon (scripts/render-assets).
ART_PACKAGES=(librsvg2-bin imagemagick fonts-dejavu-core)

# Installs the named Debian packages that are not installed yet. A name the release does not
# know is reported and left out, so that it does not keep the others from being installed.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  local available=() unknown=() policy
  for pkg in "${missing[@]}"; do
    policy="$(LC_ALL=C apt-cache policy "$pkg" 2>/dev/null)"
    if grep -q '^  Candidate: [^(]' <<<"$policy"; then
      available+=("$pkg")
    else
      unknown+=("$pkg")
    fi
  done
  if [ ${#unknown[@]} -gt 0 ]; then
    echo "Not available on this release, left out: ${unknown[*]}" >&2
  fi
  [ ${#available[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${available[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${available[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" "$@"
  cmake --build "$dir" -j "$JOBS"
}
