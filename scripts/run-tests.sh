#!/usr/bin/env bash
# run-tests.sh <build folder> <jobs>
# Runs every test of a build through CTest and prints what failed, with its output, and
# the summary; the lines of passing tests are left out.
set -uo pipefail
ctest --test-dir "$1" -j "$2" --output-on-failure | grep -v -E '^ +Start +[0-9]+: |Passed +[0-9.]+ sec$'
exit "${PIPESTATUS[0]}"
