#!/bin/sh
# with_weston.sh COMMAND [ARGUMENTS...]
# Runs the command as a client of a Wayland compositor of its own, as xvfb-run does for X11:
# weston's headless back end on a socket in a runtime folder of its own, with Qt's Wayland
# platform. The compositor is stopped and the folder removed whatever happens; the command's exit
# status is the script's.
set -eu

runtime="$(mktemp -d "${TMPDIR:-/tmp}/tarnholt-weston.XXXXXX")"
socket="wayland-tarnholt-test"
weston_pid=""

stop() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM

# No configuration of the user's or the machine's; no idle blanking in a long run.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
  --no-config --idle-time=0 --log="$runtime/weston.log" &
weston_pid=$!

# Ready when the socket is there; a compositor that ends first cannot start here.
tries=0
while [ ! -S "$runtime/$socket" ]; do
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "with_weston.sh: weston did not start:" >&2
    cat "$runtime/weston.log" >&2 || true
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ]; then
    echo "with_weston.sh: weston made no socket in 20 seconds" >&2
    exit 1
  fi
  sleep 0.1
done

# The headless compositor has no seat: no keyboard, no mouse. Qt's input method for Wayland
# (text-input) assumes one and crashes on the first key a test sends; the compose input method of
# X11 desktops needs none. On a desktop there is always a seat.
status=0
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose \
  "$@" || status=$?
exit "$status"
