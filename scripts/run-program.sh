#!/bin/sh
# run-program.sh <build folder>
# Starts brisa-kinema on the desktop. Without one (neither DISPLAY nor WAYLAND_DISPLAY), it
# runs the program on a virtual X display, saves a screenshot of its first window in the
# build folder and stops the program.
set -u
build=$1
program=$build/kinema_app/startup/brisa-kinema
shot_tool=$build/kinema_app/startup/window_shot
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
echo "Neither DISPLAY nor WAYLAND_DISPLAY is set: running brisa-kinema on a virtual X display (xvfb-run)."
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (Debian package xvfb)."
  exit 1
fi
shot=$build/brisa-kinema-screenshot.png
rm -f "$shot"
unset QT_QPA_PLATFORM
# The window manager's close or SIGTERM ends the program through its quit guard.
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
  "$1" & pid=$!
  "$2" "Kinema Works" "$3" 30; status=$?
  kill -TERM "$pid" 2>/dev/null; wait "$pid"
  exit $status' run "$program" "$shot_tool" "$shot"
status=$?
if [ "$status" -eq 0 ]; then
  echo "Screenshot of the first window: $shot"
else
  echo "No screenshot of the first window was taken."
fi
exit $status
