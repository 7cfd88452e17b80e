#!/bin/sh
# Runs a test program as the user nobody, in a folder of its own: root passes permission checks
# that stop an ordinary user, so a test of read-only files and folders run by root alone misses
# what only permissions show. Exits 77 (skipped), saying why, where that cannot be done.
set -eu

skip() {
  echo "Skipped: $*"
  exit 77
}

[ "$(id -u)" -eq 0 ] || skip "not run by root: the ordinary run already has an ordinary user's permissions"
command -v setpriv >/dev/null 2>&1 || skip "setpriv (util-linux) is not installed"
id nobody >/dev/null 2>&1 || skip "there is no user nobody"

as_nobody() {
  setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups "$@"
}
as_nobody test -x "$1" || skip "nobody cannot run $1: a folder on its way is closed to other users"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chown nobody "$folder"
HOME="$folder" TMPDIR="$folder" as_nobody "$@"
