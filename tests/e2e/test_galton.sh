#!/usr/bin/env bash
# Both Galton boards: zinkel1's "Galtonbrett-Simulation" and zinkel2's "Nagelbrett-Simulation" open from
# their start windows, take ten balls at 10 ms per frame, run them (the title marquee turns and comes
# back, the ball waits at the top afterwards), close again, and both programs end with status 0; on a
# desktop with a window manager.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
e2e_start_desktop 1024x768 || fail "no X server with a window manager"

# The id of the first visible window whose name matches, waiting at most SECONDS.
warte_fenster() { timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1; }
taste() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
fokus() { e2e_focus "$1"; }
# The application title the desktop shows for the window (the marquee runs in it).
symboltitel() { e2e_icon_name "$1"; }
# Pixels of the ball's reds (full red, green and blue equal and lower) in a picture of the window.
rote_pixel() {
  import -window "$1" png:- 2>/dev/null |
    convert png:- -fx "(r>0.99 && g<0.8 && abs(g-b)<0.02)?1:0" -format "%[fx:round(mean*w*h)]" info:
}

# brett PROGRAM APP_TITLE WINDOW_NAME KEYS...: the keys open the board from the start window.
brett() {
  local prog="$1" apptitel="$2" name="$3"
  shift 3
  e2e_launch "$BIN/$prog"
  local start id i titel
  start=$(warte_fenster '^Zinkel$') && [ -n "$start" ] || fail "$prog: no start window"
  sleep 0.5
  fokus "$start"
  taste "$@"
  id=$(warte_fenster "^$name\$") && [ -n "$id" ] || fail "$prog: $name did not open"
  fokus "$id"
  [ "$(rote_pixel "$id")" -eq 0 ] || fail "$prog: a ball before any start values"

  taste alt+s
  local dlg
  dlg=$(warte_fenster '^Startwerte$') && [ -n "$dlg" ] || fail "$prog: no start-values dialog"
  fokus "$dlg"
  taste ctrl+a
  xdotool type --delay 60 10
  sleep 0.2
  taste Tab
  taste space
  e2e_wait_gone '^Startwerte$' 10 || fail "$prog: the dialog did not close on OK"
  fokus "$id"

  taste alt+i
  for i in $(seq 1 50); do
    titel=$(symboltitel "$id")
    [ -n "$titel" ] && [ "$titel" != "$apptitel" ] && break
    sleep 0.1
  done
  [ "$titel" != "$apptitel" ] || fail "$prog: the title marquee did not start"
  for i in $(seq 1 600); do
    titel=$(symboltitel "$id")
    [ "$titel" = "$apptitel" ] && break
    sleep 0.1
  done
  [ "$titel" = "$apptitel" ] || fail "$prog: the run did not end (title '$titel')"
  sleep 0.5
  [ "$(rote_pixel "$id")" -gt 20 ] || fail "$prog: no ball on the board after the run"

  # "&Formular" → "&Schließen", the last item of its menu.
  fokus "$id"
  taste alt+f
  taste Up
  taste Return
  e2e_wait_gone "^$name\$" 10 || fail "$prog: $name did not close"
  start=$(warte_fenster '^Zinkel$') && [ -n "$start" ] || fail "$prog: the start window did not come back"
  e2e_beenden "$start" 15
  local rc=$?
  [ "$rc" -eq 0 ] || fail "$prog: exit status $rc"
}

# zinkel1's "Galton&brett" shares its letter with "&Beenden": reach it through the menu bar instead.
brett zinkel1 "Glücksspiele" "Galtonbrett-Simulation" alt Right Right Right Right Right Right Return
brett zinkel2 "Verteilungen" "Nagelbrett-Simulation" alt+n
echo "1 passed, 0 failed"
