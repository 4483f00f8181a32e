#!/usr/bin/env bash
# zinkel1 starts with its start window "Zinkel": maximised on exactly 800 × 600, centred at its designed
# width otherwise; F1 opens help topic 100; "&Beenden" ends the program with status 0.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"

check_size() {
  local size="$1" expect="$2"
  e2e_start_x "$size"
  e2e_launch "$BIN/zinkel1"
  local id
  id=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear on $size"
  sleep 0.5
  read -r x y w h < <(e2e_geometry "$id")
  local sw=${size%x*} sh=${size#*x}
  if [ "$expect" = max ]; then
    [ "$w" -eq "$sw" ] && [ "$x" -eq 0 ] && [ "$y" -eq 0 ] || fail "$size: not maximised ($x $y $w $h)"
  else
    [ "$w" -eq 792 ] || fail "$size: width $w, not 792"
    [ "$x" -eq $(( (sw - w) / 2 )) ] || fail "$size: not centred horizontally ($x)"
    [ "$y" -eq $(( (sh - h) / 2 )) ] || fail "$size: not centred vertically ($y, height $h)"
  fi
  if [ "$expect" = centred ] && [ "$size" = 1024x768 ]; then
    # F1 shows the start window's help topic.
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    e2e_key F1
    e2e_wait_window '^Hilfe' 10 >/dev/null || fail "F1 opened no help window"
    xdotool windowfocus --sync "$id"
  fi
  xdotool windowfocus --sync "$id" 2>/dev/null
  e2e_key alt+b
  e2e_wait_exit 10
  local rc=$?
  [ "$rc" -eq 0 ] || fail "$size: exit status $rc after Beenden"
  e2e_cleanup
}

check_size 1024x768 centred
check_size 800x600 max
check_size 800x601 centred
echo "1 passed, 0 failed"
