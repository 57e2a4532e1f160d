#!/bin/sh
# run_under_xvfb.sh <test program> <output folder>
# Runs a test program on a virtual X display of its own; without Xvfb it is skipped (77).
# The server picks a free display itself (-displayfd), so tests run side by side never
# share one, which "xvfb-run -a" cannot promise.
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed (Debian package xvfb): the test is skipped"
  exit 77
fi
mkdir -p "$2"
unset QT_QPA_PLATFORM
fifo_dir=$(mktemp -d) || exit 1
trap 'rm -rf "$fifo_dir"; [ -n "${server:-}" ] && kill "$server" 2>/dev/null' EXIT
# A test timed out or stopped still takes its server down with it.
trap 'exit 143' TERM INT HUP
mkfifo "$fifo_dir/display"
# Without -noreset the server starts over whenever its last client leaves, and a program
# that connects meanwhile finds no display.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1920x1200x24 3>"$fifo_dir/display" 2>"$fifo_dir/server.log" &
server=$!
# The server names its display once it is up; one that never comes up fails the test.
display=$(timeout 30 head -n 1 "$fifo_dir/display") || { cat "$fifo_dir/server.log"; exit 1; }
[ -n "$display" ] || { cat "$fifo_dir/server.log"; exit 1; }
DISPLAY=":$display" KINEMA_SCREENSHOT_DIR="$2" "$1"
