#!/bin/sh
# run-program.sh <build folder>
# Starts brisa-kinema on the desktop. Without one (neither DISPLAY nor WAYLAND_DISPLAY), it
# runs the program's self-test, then the program on a virtual X display, saves a screenshot
# of its first window in the build folder, stops the program and says how to open the
# window on a desktop. A failed self-test is reported and the window still runs; the status
# is the screenshot's.
set -u
build=$1
program=$build/kinema_app/startup/brisa-kinema
shot_tool=$build/kinema_app/startup/window_shot
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
desktop_hint() {
  echo "To open the window on a desktop, run 'make run' where DISPLAY or WAYLAND_DISPLAY is set, or start $program there."
}
echo "Neither DISPLAY nor WAYLAND_DISPLAY is set: running the self-test, then brisa-kinema on a virtual X display (xvfb-run)."
echo
echo "$ brisa-kinema --selftest"
# The self-test opens no window; the time limit only keeps a hung check from stopping the run.
timeout 120 "$program" --selftest
selftest=$?
if [ "$selftest" -eq 0 ]; then
  echo "The self-test passed."
elif [ "$selftest" -eq 124 ]; then
  echo "The self-test did not finish within 120 seconds; the window is started anyway."
else
  echo "The self-test failed (status $selftest); the window is started anyway."
fi
echo
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed (Debian package xvfb)."
  desktop_hint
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
desktop_hint
exit $status
