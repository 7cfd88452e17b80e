#!/usr/bin/env bash
# Installs the build into a staging folder, as a package build would, and checks the tree
# the way a Linux desktop reads it.
# Usage: install_tree_test.sh BUILD_DIR CMAKE VERSION
set -euo pipefail
. "$(dirname "$0")/lib.sh"

build="$1"
cmake="$2"
version="$3"
app_id=com.orrelsoft.tarnholt

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"

expect_files "$(cd "$usr" && find . -type f -o -type l | sed 's|^\./||')"

# The program: a game, looking for its libraries only where the system keeps them.
program="$usr/games/tarnholt"
[ -x "$program" ] || fail "games/tarnholt is not executable"
if readelf -d "$program" | grep -E 'RPATH|RUNPATH' >&2; then
  fail "the installed program carries a library search path"
fi

desktop="$usr/share/applications/$app_id.desktop"
desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
if ! report="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$report" ]; then
  fail "desktop-file-validate: $report"
fi
expect_equal "Exec" tarnholt "$(desktop_key Exec)"
# The desktop finds Exec's program on the user's PATH; Debian's (login.defs, profile) is this.
debian_user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
found=
IFS=: read -ra folders <<<"$debian_user_path"
for folder in "${folders[@]}"; do
  [ -x "$stage$folder/$(desktop_key Exec)" ] && found="$folder" && break
done
[ -n "$found" ] || fail "Exec's program is in no folder of Debian's PATH ($debian_user_path)"
expect_equal "Icon" "$app_id" "$(desktop_key Icon)"
# Qt names the window class after the program; the desktop matches windows to the entry by it.
expect_equal "StartupWMClass" tarnholt "$(desktop_key StartupWMClass)"
# A German menu search matches Keywords[de], and German calls a zodiac sign a Sternzeichen.
grep -q '\(^\|;\)Sternzeichen;' <<<"$(desktop_key 'Keywords\[de\]')" ||
  fail "Keywords[de] lacks Sternzeichen: $(desktop_key 'Keywords\[de\]')"

# Every size the theme looks in must hold an icon of that size.
for size in 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || continue # missing files are reported above
  file "$icon" | grep -q "PNG image data, $size x $size," ||
    fail "$(basename "$(dirname "$(dirname "$icon")")") icon is not $size by $size: $(file -b "$icon")"
done

# The manual pages, English and German: rendered without a warning (as lintian renders them),
# for this version.
for manpage in "$usr/share/man/man6/tarnholt.6.gz" "$usr/share/man/de/man6/tarnholt.6.gz"; do
  [ -f "$manpage" ] || continue # missing files are reported above
  page="${manpage#"$usr/share/man/"}"
  if ! report="$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)" ||
    [ -n "$report" ]; then
    fail "man reports on $page: $report"
  fi
  title="$(zcat "$manpage" | grep -m1 '^\.TH')"
  grep -Eq "^\.TH TARNHOLT 6 \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" \"tarnholt $version\"" <<<"$title" ||
    fail "$page: the title line lacks the release date or version $version: $title"
done

metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
if ! report="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)"; then
  fail "appstreamcli validate: $report"
fi
# The tree as a whole: the launchable names an installed desktop entry.
if ! report="$(appstreamcli validate-tree --no-net --pedantic "$usr" 2>&1)"; then
  fail "appstreamcli validate-tree: $report"
fi
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the metainfo has no release $version"

finish
