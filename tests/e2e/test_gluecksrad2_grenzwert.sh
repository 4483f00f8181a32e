#!/usr/bin/env bash
# zinkel1's law of large numbers and zinkel2's hit-counting wheel, as a user drives them: open the
# window, accept start values at speed 0, run, see the dots (bars and curve) in the chart, close the
# window and end the program, which must exit with status 0; on a desktop with a window manager.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"
SHOT=$(mktemp --suffix=.png)
trap 'rm -f "$SHOT"; e2e_cleanup' EXIT
e2e_start_desktop 1024x768 || fail "no X server with a window manager"

# has_colour WINDOW X Y W H RRGGBB: whether the colour occurs in that part of the window's picture.
has_colour() {
  import -window "$1" "$SHOT" 2>/dev/null || return 1
  convert "$SHOT" -crop "$4x$5+$2+$3" +repage -unique-colors txt:- 2>/dev/null | grep -qi "#$6"
}

# has_colours WINDOW X Y W H COLOUR…: whether every colour shows in the area.
has_colours() {
  local win="$1" x="$2" y="$3" w="$4" h="$5" c
  shift 5
  for c in "$@"; do has_colour "$win" "$x" "$y" "$w" "$h" "$c" || return 1; done
}

# close_window WINDOW NAME KEYS…: the Formular menu's "Schließen" (keys after alt+f), retried while a
# run still hides the menu.
close_window() {
  local win="$1" name="$2" i
  shift 2
  for i in $(seq 1 30); do
    e2e_focus "$win"
    e2e_key alt+f
    e2e_key "$@"
    e2e_wait_gone "$name" 2 2>/dev/null && return 0
  done
  return 1
}

# ---------------------------------------------------------------------------------------------
# zinkel1: "Großen &Zahlen", a coin series of 500 at speed 0.
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel1's start window did not appear"
e2e_focus "$start"
e2e_key alt+z
win=$(e2e_wait_window '^Gesetz der großen Zahlen$') || fail "the law of large numbers window did not open"
e2e_focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "its start values did not open"
# Speed bar: a click on its left arrow gives it the focus, Home takes it to 0 ms; then OK.
e2e_click "$dlg" 24 306
e2e_key Home
e2e_click "$dlg" 392 327
e2e_wait_gone '^Startwerte$' 5 || fail "OK did not close the start values"
e2e_focus "$win"
has_colour "$win" 60 320 700 200 FF0066 && fail "dots in the chart before the run"
e2e_key alt+i
# The dots of both outcomes in the plot area.
e2e_wait_for 60 has_colours "$win" 60 320 700 200 FF0066 669933 || fail "the series drew no dots"
close_window "$win" '^Gesetz der großen Zahlen$' Up Return || fail "the window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
e2e_beenden "$start" 20
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel1 ended with status $rc"

# ---------------------------------------------------------------------------------------------
# zinkel2: "&Glücksrad", half wheel, 20 spins, 100 trials, the normal curve chosen, speed 0.
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel2's start window did not appear"
e2e_focus "$start"
e2e_key alt+g
win=$(e2e_wait_window '^Glücksrad-Simulationen$') || fail "the wheel window did not open"
e2e_focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "its start values did not open"
e2e_click "$dlg" 390 280 # "ein/aus"
e2e_click "$dlg" 18 340
e2e_key Home
e2e_click "$dlg" 450 325
e2e_wait_gone '^Startwerte$' 5 || fail "OK did not close the start values"
e2e_focus "$win"
has_colour "$win" 340 140 420 360 3366CC && fail "bars before the run"
e2e_key alt+i
# Bars during the run, the curve once it is over.
e2e_wait_for 60 has_colours "$win" 340 140 420 360 3366CC 800000 || fail "no bars and curve after the run"
close_window "$win" '^Glücksrad-Simulationen$' s || fail "the window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
e2e_beenden "$start" 20
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel2 ended with status $rc"
echo "1 passed, 0 failed"
