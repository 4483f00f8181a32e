#!/usr/bin/env bash
# Both Galton boards: zinkel1's "Galtonbrett-Simulation" and zinkel2's "Nagelbrett-Simulation" open from
# their start windows, take ten balls at 10 ms per frame, run them (the title marquee turns and comes
# back, the ball waits at the top afterwards), close again, and both programs end with status 0; on a
# desktop with a window manager.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"
e2e_start_desktop 1024x768 || fail "no X server with a window manager"

# Pixels of the ball's reds (full red, green and blue equal and lower) in a picture of the window.
rote_pixel() {
  import -window "$1" png:- 2>/dev/null |
    convert png:- -fx "(r>0.99 && g<0.8 && abs(g-b)<0.02)?1:0" -format "%[fx:round(mean*w*h)]" info:
}
ball_oben() { [ "$(rote_pixel "$1")" -gt 20 ]; }

# brett PROGRAM APP_TITLE WINDOW_NAME KEYS...: the keys open the board from the start window.
brett() {
  local prog="$1" apptitel="$2" name="$3"
  shift 3
  e2e_launch "$BIN/$prog"
  local start id
  start=$(e2e_wait_window '^Zinkel$') || fail "$prog: no start window"
  e2e_focus "$start"
  e2e_key "$@"
  id=$(e2e_wait_window "^$name\$") || fail "$prog: $name did not open"
  e2e_focus "$id"
  [ "$(rote_pixel "$id")" -eq 0 ] || fail "$prog: a ball before any start values"

  e2e_key alt+s
  local dlg
  dlg=$(e2e_wait_window '^Startwerte$') || fail "$prog: no start-values dialog"
  e2e_focus "$dlg"
  e2e_key ctrl+a
  e2e_type 10
  e2e_key Tab space
  e2e_wait_gone '^Startwerte$' 10 || fail "$prog: the dialog did not close on OK"

  e2e_run "$id" "$apptitel" 60 || fail "$prog: the run"
  e2e_wait_for 5 ball_oben "$id" || fail "$prog: no ball on the board after the run"

  # "&Formular" → "&Schließen", the last item of its menu.
  e2e_focus "$id"
  e2e_key alt+f
  e2e_key Up Return
  e2e_wait_gone "^$name\$" 10 || fail "$prog: $name did not close"
  start=$(e2e_wait_window '^Zinkel$') || fail "$prog: the start window did not come back"
  e2e_beenden "$start" 15
  local rc=$?
  [ "$rc" -eq 0 ] || fail "$prog: exit status $rc"
}

# zinkel1's "Galton&brett" shares its letter with "&Beenden": reach it through the menu bar instead.
brett zinkel1 "Glücksspiele" "Galtonbrett-Simulation" alt Right Right Right Right Right Right Return
brett zinkel2 "Verteilungen" "Nagelbrett-Simulation" alt+n
echo "1 passed, 0 failed"
