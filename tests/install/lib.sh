# Helpers shared by the install checks. Sourced, not run.

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

# expect_files LISTING: LISTING holds one path a line; it must be exactly installed_files.txt.
expect_files() {
  local expected
  expected="$(dirname "${BASH_SOURCE[0]}")/installed_files.txt"
  if ! diff -u "$expected" <(sort <<<"$1") >&2; then
    fail "installed files differ from $(basename "$expected") (- expected, + installed)"
  fi
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}
