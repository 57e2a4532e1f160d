#!/bin/sh
# run_under_xvfb.sh <test program> <output folder>
# Runs the screenshot test on a virtual X display; without xvfb-run it is skipped (77).
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (Debian package xvfb): the screenshot test is skipped"
  exit 77
fi
mkdir -p "$2"
unset QT_QPA_PLATFORM
KINEMA_SCREENSHOT_DIR="$2" exec xvfb-run -a -s "-screen 0 1280x1024x24" "$1"
