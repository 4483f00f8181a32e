#!/usr/bin/env bash
# zinkel1's law of large numbers and zinkel2's hit-counting wheel, as a user drives them: open the
# window, accept start values at speed 0, run, see the dots (bars and curve) in the chart, close the
# window and end the program, which must exit with status 0; on a desktop with a window manager.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
SHOT=$(mktemp --suffix=.png)
trap 'rm -f "$SHOT"; e2e_cleanup' EXIT
e2e_start_desktop 1024x768 || fail "no X server with a window manager"

focus() { e2e_focus "$1"; }

# click WINDOW X Y: a left click at client coordinates of the window.
click() {
  local x y w h
  read -r x y w h < <(e2e_geometry "$1")
  xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
  sleep 0.2
}

# has_colour WINDOW X Y W H RRGGBB: whether the colour occurs in that part of the window's picture.
has_colour() {
  import -window "$1" "$SHOT" 2>/dev/null || return 1
  convert "$SHOT" -crop "$4x$5+$2+$3" +repage -unique-colors txt:- 2>/dev/null | grep -qi "#$6"
}

# wait_colours WINDOW X Y W H SECONDS COLOUR…: until every colour shows in the area.
wait_colours() {
  local win="$1" x="$2" y="$3" w="$4" h="$5" secs="$6" i c ok
  shift 6
  for i in $(seq 1 "$secs"); do
    ok=1
    for c in "$@"; do has_colour "$win" "$x" "$y" "$w" "$h" "$c" || { ok=0; break; }; done
    [ "$ok" = 1 ] && return 0
    sleep 1
  done
  return 1
}

# close_window WINDOW NAME KEYS…: the Formular menu's "Schließen" (keys after alt+f), retried while a
# run still hides the menu.
close_window() {
  local win="$1" name="$2" i
  shift 2
  for i in $(seq 1 30); do
    focus "$win"
    xdotool key --clearmodifiers alt+f
    sleep 0.4
    xdotool key --clearmodifiers "$@"
    e2e_wait_gone "$name" 2 2>/dev/null && return 0
  done
  return 1
}

# ---------------------------------------------------------------------------------------------
# zinkel1: "Großen &Zahlen", a coin series of 500 at speed 0.
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel1's start window did not appear"
focus "$start"
e2e_key alt+z
win=$(e2e_wait_window '^Gesetz der großen Zahlen$') || fail "the law of large numbers window did not open"
focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "its start values did not open"
# Speed bar: a click on its left arrow gives it the focus, Home takes it to 0 ms; then OK.
click "$dlg" 24 306
xdotool key Home
sleep 0.2
click "$dlg" 392 327
e2e_wait_gone '^Startwerte$' 5 || fail "OK did not close the start values"
focus "$win"
has_colour "$win" 60 320 700 200 FF0066 && fail "dots in the chart before the run"
e2e_key alt+i
# The dots of both outcomes in the plot area.
wait_colours "$win" 60 320 700 200 60 FF0066 669933 || fail "the series drew no dots"
close_window "$win" '^Gesetz der großen Zahlen$' Up Return || fail "the window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
e2e_beenden "$start" 20
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel1 ended with status $rc"

# ---------------------------------------------------------------------------------------------
# zinkel2: "&Glücksrad", half wheel, 20 spins, 100 trials, the normal curve chosen, speed 0.
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel2's start window did not appear"
focus "$start"
e2e_key alt+g
win=$(e2e_wait_window '^Glücksrad-Simulationen$') || fail "the wheel window did not open"
focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "its start values did not open"
click "$dlg" 390 280 # "ein/aus"
click "$dlg" 18 340
xdotool key Home
sleep 0.2
click "$dlg" 450 325
e2e_wait_gone '^Startwerte$' 5 || fail "OK did not close the start values"
focus "$win"
has_colour "$win" 340 140 420 360 3366CC && fail "bars before the run"
e2e_key alt+i
# Bars during the run, the curve once it is over.
wait_colours "$win" 340 140 420 360 60 3366CC 800000 || fail "no bars and curve after the run"
close_window "$win" '^Glücksrad-Simulationen$' s || fail "the window did not close"
start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
e2e_beenden "$start" 20
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel2 ended with status $rc"
echo "1 passed, 0 failed"
