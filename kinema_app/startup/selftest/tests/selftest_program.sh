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
# The lines themselves, timings aside: the header, the ten checks passing in order, the summary.
expected='Kinema Works 1.2.1 self-test on linux x86_64
PASS  Blend modes
PASS  Masks and stencils
PASS  Drawing on and repeating shapes
PASS  Text animators
PASS  Parents and expressions
PASS  3D, camera and adjustment layers
PASS  Pre-compose and see-through frames
PASS  Photoshop layers
PASS  Following a point
PASS  The demo compositions draw
10 of 10 checks passed'
if [ "$(sed 's/ ([0-9]* ms)$//' "$printed")" != "$expected" ]; then
  echo "the self-test did not print the ten passing checks in their order"
  exit 1
fi
