#!/usr/bin/env bash
# The whole program from outside: started in an empty folder without a
# display, a layout picked and "X" pressed on its order screen, the process
# ends by itself with status 0. Each layout is tried; a process still
# running after 60 s fails the test.
set -euo pipefail
pos=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
export QT_QPA_PLATFORM=offscreen
# No receipt printer: the start-up's printer message would wait for an OK.
export CUPS_SERVER=/nonexistent
for presses in "frmsplash.Command1 mainform.Command27" "frmsplash.Command2 formsmall.Command27" \
               "frmsplash.Command5 mainbigform.Command27" "frmsplash.Command4 smallsimple.Command27"; do
  rm -rf data
  status=0
  POS_PRESS="$presses" timeout 60 "$pos" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$presses: the program ended with status $status" >&2
    exit 1
  fi
done
