#!/usr/bin/env bash
# Packs the build with CPack into a Debian package and checks what dpkg will see: the name,
# version and dependencies in its control data and the files it installs; then what lintian
# says of it.
# Usage: debian_package_test.sh BUILD_DIR CPACK VERSION
set -euo pipefail
. "$(dirname "$0")/lib.sh"

build="$1"
cpack="$2"
version="$3"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# CPack first brings the whole build up to date, as a packager's run would.
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  find "$out" -name PreinstallOutput.log -exec tail -n 30 {} + >&2
  exit 1
fi
arch="$(dpkg --print-architecture)"
deb="$out/tarnholt_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$out" >&2; fail "no $(basename "$deb")"; finish; }

field() { dpkg-deb --field "$deb" "$1"; }
expect_equal "Package" tarnholt "$(field Package)"
expect_equal "Version" "$version" "$(field Version)"
expect_equal "Architecture" "$arch" "$(field Architecture)"

# The package names of a relation field, one a line, without versions or alternatives' bars.
names() { tr ',|' '\n\n' <<<"$1" | sed 's/([^)]*)//; s/^ *//; s/ *$//'; }

# Dependencies come from the program's libraries; none listed means dpkg-shlibdeps did not run.
# Debian 13 renamed Qt Core's package for 64-bit time (libqt6core6t64).
depends="$(names "$(field Depends)")"
for library in libc6 'libstdc\+\+6' 'libqt6core6(t64)?' libqt6gui6 libqt6widgets6; do
  grep -qxE "$library" <<<"$depends" || fail "Depends lacks $library: $(field Depends)"
done
recommends="$(names "$(field Recommends)")"
for package in xdg-utils qt6-translations-l10n qt6-wayland; do
  grep -qxF "$package" <<<"$recommends" || fail "Recommends lacks $package: $(field Recommends)"
done

# Debian wants description lines of under 80 characters.
if field Description | awk 'length > 79 { found = 1 } END { exit !found }'; then
  fail "Description has lines of 80 characters or more"
fi

# The changelog's latest entry is the version being packed.
changelog="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tarnholt/changelog.gz | gunzip)"
expect_equal "changelog version" "$version" "$(dpkg-parsechangelog -l - -S Version <<<"$changelog")"

# dpkg-deb lists "./usr/games/tarnholt" and the like, folders with a trailing slash.
expect_files "$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -v '/$' | sed 's|^\./usr/||')"

# lintian, as Debian checks its packages: no error or warning but those allowed, with reasons,
# in lintian_allowed.txt.
command -v lintian >/dev/null || { fail "lintian is not installed (scripts/test installs it)"; finish; }
if ! lintian --fail-on none "$deb" >"$out/lintian.txt" 2>"$out/lintian.err"; then
  cat "$out/lintian.err" >&2
  fail "lintian did not run"
fi
allowed="$(sed 's/#.*//' "$(dirname "$0")/lintian_allowed.txt" | awk 'NF { print $1 }')"
while read -r severity _ tag _; do
  [[ "$severity" =~ ^[EW]:$ ]] || continue
  grep -qxF "$tag" <<<"$allowed" || fail "lintian: $severity $tag"
done <"$out/lintian.txt"
[ "$failures" -eq 0 ] || cat "$out/lintian.txt" >&2

finish
