#!/usr/bin/env bash
# run-fuzz.sh <fuzzer> <log> <libFuzzer arguments...>
# Runs one libFuzzer target with its progress going to <log>; prints the final stats,
# and on a finding (or any failure) everything but the progress lines.
set -uo pipefail
fuzzer=$1 log=$2
shift 2
name=$(basename "$fuzzer")
"$fuzzer" -print_final_stats=1 "$@" >"$log" 2>&1
status=$?
if [ $status -eq 0 ]; then
  echo "$name: no finding ($(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$log"))"
  grep '^stat::' "$log"
else
  echo "$name: FAILED with status $status; the whole log is $log"
  grep -v -E '^#[0-9]+[[:space:]]' "$log"
fi
exit $status
