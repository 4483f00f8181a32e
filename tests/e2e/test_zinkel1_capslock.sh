#!/usr/bin/env bash
# A start-values dialog switches a forgotten Caps Lock off when it opens, so typed digits stay digits.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

caps_on() { xset q | grep -q 'Caps Lock: *on'; }

e2e_start_desktop 1024x768 || fail "no X server with a window manager"
e2e_launch "$BIN/zinkel1"
id=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"
sleep 0.5
e2e_focus "$id"
xdotool key Caps_Lock
sleep 0.3
caps_on || fail "could not switch Caps Lock on in the test server"
xdotool key alt+w; sleep 0.3
wid=$(e2e_wait_window 'Würfelsimulation' 10) || fail "dice window did not open"
e2e_focus "$wid"
caps_on || fail "Caps Lock went off before the dialog opened"
xdotool key alt+s; sleep 0.3
e2e_wait_window '^Startwerte$' 10 >/dev/null || fail "start-values dialog did not open"
sleep 0.5
caps_on && fail "Caps Lock is still on after the dialog opened"
echo "1 passed, 0 failed"
