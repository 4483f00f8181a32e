#!/usr/bin/env bash
# The help viewer by keyboard, in zinkel1: F1 in the start window opens topic 100; Tab and Return
# follow its first link to "Würfelsimulation"; Alt+Left goes back to the overview; Ctrl+F and a word
# mark the word's places on the page (the marks' colours appear in the viewer's picture). While the
# dice window's start-values dialog is open modally, the viewer still takes keys: Alt+Home shows its
# contents. ESC closes the viewer and "&Beenden" ends the program with status 0.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"

# The find marks: the page's matches and the current one.
marks_shown() {
  timeout 10 import -window "$1" png:- 2>/dev/null | convert png:- -format %c histogram:info:- 2>/dev/null |
    grep -qiE '#FFF078|#FFA03C'
}

e2e_start_desktop 1024x768 || fail "no X server with a window manager"
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not appear"
e2e_focus "$start"
e2e_key F1
hilfe=$(e2e_wait_window '^Hilfe – Glücksspiele' 10) || fail "F1 opened no help topic 100"

e2e_focus "$hilfe"
e2e_key Tab
e2e_key Return
e2e_wait_for 10 e2e_shown '^Hilfe – Würfelsimulation$' || fail "Tab, Return did not follow the first link"
e2e_key alt+Left
e2e_wait_for 10 e2e_shown '^Hilfe – Glücksspiele' || fail "Alt+Left did not go back to topic 100"

marks_shown "$hilfe" && fail "find marks before anything was searched"
e2e_key ctrl+f
e2e_type "Roulette"
e2e_wait_for 10 marks_shown "$hilfe" || e2e_problem "Ctrl+F and \"Roulette\" marked nothing on the page"
e2e_key Escape
e2e_wait_gone '^Hilfe' 10 || fail "ESC did not close the viewer"

# The dice window, its start-values dialog open modally, and help from the dialog.
e2e_focus "$start"
e2e_key alt+w
wuerfel=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "Alt+W did not open the dice window"
e2e_focus "$wuerfel"
e2e_key alt+s
dialog=$(e2e_wait_window '^Startwerte' 10) || fail "Alt+S did not open the start values"
e2e_key F1
hilfe=$(e2e_wait_window '^Hilfe' 10) || fail "F1 in the start-values dialog opened no help"
e2e_focus "$hilfe"
e2e_key alt+Home
e2e_wait_for 10 e2e_shown '^Hilfe – Inhalt$' || e2e_problem "the viewer took no keys while the dialog was open"
e2e_key Escape
e2e_wait_gone '^Hilfe' 10 || fail "ESC did not close the viewer"
e2e_shown '^Startwerte' || e2e_problem "the start-values dialog went away"
# Enter moves from the count field to OK, the space bar presses it.
e2e_focus "$dialog"
e2e_key Return space
e2e_wait_gone '^Startwerte' 10 || fail "OK did not close the start-values dialog"
e2e_focus "$wuerfel"
e2e_key alt+f
e2e_key Up Return
e2e_wait_gone '^Würfelsimulation$' 10 || fail "the dice window did not close"
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"

e2e_beenden "$start" 10
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
e2e_verdict
echo "1 passed, 0 failed"
