#!/usr/bin/env bash
# run-stages.sh <name> <command> [<name> <command>]...
# Runs every stage, each after the one before it whether or not that one passed, then
# prints each stage's result and time; fails when any stage failed.
set -uo pipefail
names=() results=() failed=0
while [ $# -ge 2 ]; do
  name=$1 command=$2
  shift 2
  echo "== $name"
  start=$(date +%s)
  if bash -c "$command"; then result=passed; else result=FAILED failed=1; fi
  names+=("$name")
  results+=("$result in $(($(date +%s) - start)) s")
done
echo "== stages"
for i in "${!names[@]}"; do
  printf '%-28s %s\n' "${names[$i]}:" "${results[$i]}"
done
exit $failed
