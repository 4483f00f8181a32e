#!/usr/bin/env bash
# A start-values dialog switches a forgotten Caps Lock off when it opens, so typed digits stay digits.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"

caps_on() { xset q | grep -q 'Caps Lock: *on'; }
caps_off() { ! caps_on; }

e2e_start_desktop 1024x768 || fail "no X server with a window manager"
e2e_launch "$BIN/zinkel1"
id=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"
e2e_focus "$id"
# Plain xdotool presses here: e2e_key's --clearmodifiers would switch Caps Lock off around each press.
xdotool key Caps_Lock
e2e_wait_for 3 caps_on || fail "could not switch Caps Lock on in the test server"
xdotool key alt+w
wid=$(e2e_wait_window 'Würfelsimulation' 10) || fail "dice window did not open"
e2e_focus "$wid"
caps_on || fail "Caps Lock went off before the dialog opened"
xdotool key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "start-values dialog did not open"
e2e_wait_for 5 caps_off || fail "Caps Lock is still on after the dialog opened"
# Switched off for good: still off once the dialog is active.
e2e_focus "$dlg"
caps_off || fail "Caps Lock came back on while the dialog opened"
echo "1 passed, 0 failed"
