#!/usr/bin/env bash
# run-tests.sh <build folder> <jobs>
# Runs every test of a build through CTest and prints what failed, with its output, and
# the summary; the lines of passing tests are left out.
#
# The GPU tests draw on the software rasteriser, which has been seen to corrupt its heap
# once in many runs. When every failure is a GPU test that died by a signal, those tests
# run once more, by themselves, and their second result counts; both runs are printed.
set -uo pipefail
quiet() { grep -v -E '^ +Start +[0-9]+: |Passed +[0-9.]+ sec$'; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir "$1" -j "$2" --output-on-failure | tee "$log" | quiet
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && exit 0

# Failed lines read "<n> - <name> (<reason>)" in the summary.
failed=$(sed -n -E 's/^[[:space:]]+[0-9]+ - ([^ ]+) \((.*)\)$/\1 \2/p' "$log")
[ -n "$failed" ] || exit "$status"
if echo "$failed" | grep -v -q -E '^[^ ]*Gpu[^ ]* (Subprocess aborted|SEGFAULT|Child aborted)$'; then
    exit "$status"
fi
echo "== the failures were GPU tests that died by a signal; running them once more:"
echo "$failed" | sed 's/^/   /'
ctest --test-dir "$1" --rerun-failed --output-on-failure | quiet
exit "${PIPESTATUS[0]}"
