#!/bin/sh
# selftest_program.sh <brisa-kinema> <report file>
# Runs the program's self-test as a machine without a desktop would and passes when it
# exits with 0 and the report file holds exactly what it printed.
set -u
program=$1
report=$2
printed=$report.printed
rm -f "$report" "$printed"
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --selftest "$report" >"$printed"
status=$?
cat "$printed"
if [ "$status" -ne 0 ]; then
  echo "brisa-kinema --selftest exited with status $status"
  exit 1
fi
if ! cmp -s "$printed" "$report"; then
  echo "the report file $report is not what the self-test printed"
  exit 1
fi
