#!/usr/bin/env bash
# The "E&xtras" menu as a user reaches it with the keyboard: the prediction interval in zinkel1's law
# of large numbers (a coin series at speed 0), the ways into a bin on both Galton boards (chosen with
# the arrow keys and Enter), and the comparison of exact and approximate in zinkel2's binomial and
# normal windows; each shows in the window's picture. E2E_SHOTS=FOLDER keeps a picture of each.
set -uo pipefail
BIN="$(cd "${1:?bin folder}" && pwd)"
. "$(dirname "$0")/lib.sh"
SHOT=$(mktemp --suffix=.png)
trap 'e2e_cleanup; rm -f "$SHOT"' EXIT
e2e_start_desktop 1024x768 || fail "no X server with a window manager"

# pixels WINDOW X Y W H RRGGBB: how many pixels of that colour the part of the client area holds
# (client height CLIENT, so that the menu bar above it is left out).
CLIENT=554
pixels() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" farbe="$6" H
  read -r _ _ _ H < <(e2e_geometry "$id")
  import -window "$id" "$SHOT" 2>/dev/null || { echo 0; return; }
  convert "$SHOT" -crop "${w}x${h}+${x}+$((y + H - CLIENT))" +repage -format %c histogram:info:- 2>/dev/null |
    awk -v f="#$farbe" 'toupper($0) ~ toupper(f) { n += $1 } END { print n + 0 }'
}
mehr_als() { [ "$(pixels "${@:1:6}")" -gt "$7" ]; }
keep() { [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && import -window "$1" "$E2E_SHOTS/$2.png" 2>/dev/null; return 0; }
taste() { e2e_focus "$1"; e2e_key "${@:2}"; }

# schliessen WINDOW NAME: "&Formular" → "&Schließen", retried while a run still hides the menu.
schliessen() {
  local i
  for i in $(seq 1 20); do
    taste "$1" alt+f
    e2e_key Up Return
    e2e_wait_gone "$2" 2 2>/dev/null && return 0
  done
  return 1
}

# ende PROGRAM WINDOW NAME: closes the window, and "&Beenden" in the start window ends the program
# with status 0.
ende() {
  schliessen "$2" "$3" || fail "$1: the window did not close"
  local start rc
  start=$(e2e_wait_window '^Zinkel$') || fail "$1: the start window did not come back"
  e2e_beenden "$start" 20
  rc=$?
  [ "$rc" -eq 0 ] || fail "$1 ended with status $rc"
}

# ---------------------------------------------------------------------------------------------
# zinkel1: the law of large numbers with the funnel, then the Galton board.
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel1's start window did not appear"
taste "$start" alt+z
win=$(e2e_wait_window '^Gesetz der großen Zahlen$') || fail "the law of large numbers window did not open"
taste "$win" alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "its start values did not open"
e2e_click "$dlg" 24 306
e2e_key Home
e2e_click "$dlg" 392 327
e2e_wait_gone '^Startwerte$' 5 || fail "OK did not close the start values"
# The chart at (8, 280): no grey funnel until it is asked for.
[ "$(pixels "$win" 48 290 720 230 808080)" -lt 50 ] || fail "a funnel before it was asked for"
taste "$win" alt+x p
e2e_wait_for 5 mehr_als "$win" 48 290 720 230 808080 300 || fail "Extras, Prognoseintervall drew no funnel"
taste "$win" alt+i
e2e_wait_for 60 mehr_als "$win" 60 320 700 200 FF0066 10 || fail "the series drew no dots"
e2e_wait_still "$win" 20
e2e_wait_for 30 mehr_als "$win" 380 280 400 20 000000 100 || fail "no count of the dots outside after the run"
mehr_als "$win" 48 290 720 230 808080 300 || fail "the funnel went with the run"
keep "$win" z1_prognoseintervall
schliessen "$win" '^Gesetz der großen Zahlen$' || fail "the window did not close"

start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
# "Galton&brett" shares its letter with "&Beenden": through the menu bar.
taste "$start" alt Right Right Right Right Right Right Return
win=$(e2e_wait_window '^Galtonbrett-Simulation$') || fail "the Galton board did not open"
taste "$win" alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "no start-values dialog"
# Ten rows (the last item of the row choice), then ten balls.
e2e_focus "$dlg"
e2e_click "$dlg" 200 130
e2e_focus "$dlg"
e2e_key Tab
e2e_key ctrl+a
e2e_type 10
e2e_key Tab space
e2e_wait_gone '^Startwerte$' 10 || fail "the dialog did not close on OK"
[ "$(pixels "$win" 0 90 790 461 FF9900)" -eq 0 ] || fail "ways before they were asked for"
taste "$win" alt+x p
sleep 0.5
taste "$win" Right Return
e2e_wait_for 10 mehr_als "$win" 0 90 790 461 FF9900 200 || fail "Right and Enter drew no ways"
e2e_wait_still "$win" 10
keep "$win" z1_pfade
ende zinkel1 "$win" '^Galtonbrett-Simulation$'

# ---------------------------------------------------------------------------------------------
# zinkel2: the pin board, the binomial and the normal window.
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel2's start window did not appear"
taste "$start" alt+n
win=$(e2e_wait_window '^Nagelbrett-Simulation$') || fail "the pin board did not open"
taste "$win" alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "no start-values dialog"
# Ten rows with their coefficients, then ten balls.
e2e_click "$dlg" 200 130
e2e_click "$dlg" 20 300
e2e_focus "$dlg"
e2e_click "$dlg" 310 171
e2e_key ctrl+a
e2e_type 10
e2e_key Tab space
e2e_wait_gone '^Startwerte$' 10 || fail "the dialog did not close on OK"
taste "$win" alt+x p
sleep 0.5
taste "$win" Left Return
e2e_wait_for 10 mehr_als "$win" 0 90 790 461 FF9900 200 || fail "Enter drew no ways on the pin board"
e2e_wait_still "$win" 10
keep "$win" z2_pfade
schliessen "$win" '^Nagelbrett-Simulation$' || fail "the pin board did not close"

start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
taste "$start" alt+i
win=$(e2e_wait_window '^Binomialverteilung$') || fail "the binomial window did not open"
CLIENT=544
e2e_wait_still "$win" 10
keep "$win" z2_binomial_vorher
# The comparison's frame at the top of the chart (Pnt at 10, 99).
[ "$(pixels "$win" 480 113 260 1 000000)" -lt 50 ] || fail "a comparison before it was asked for"
taste "$win" alt+w
dlg=$(e2e_wait_window '^Berechnung von Wahrscheinlichkeiten$') || fail "the probability dialog did not open"
e2e_focus "$dlg"
e2e_key Return
e2e_type 20
e2e_key Return space
e2e_wait_gone '^Berechnung von Wahrscheinlichkeiten$' 5 || fail "the dialog did not close on OK"
taste "$win" alt+x n
e2e_wait_for 5 mehr_als "$win" 480 113 260 1 000000 200 || fail "Extras, Näherung vergleichen drew no panel"
keep "$win" z2_binomial_vergleich
schliessen "$win" '^Binomialverteilung$' || fail "the binomial window did not close"

start=$(e2e_wait_window '^Zinkel$') || fail "the start window did not come back"
taste "$start" alt+o
win=$(e2e_wait_window '^Normalverteilung$') || fail "the normal window did not open"
CLIENT=554
e2e_wait_still "$win" 10
taste "$win" alt+w
dlg=$(e2e_wait_window '^Berechnung von Wahrscheinlichkeiten$') || fail "the probability dialog did not open"
e2e_focus "$dlg"
e2e_type 260
taste "$dlg" Tab space
e2e_wait_gone '^Berechnung von Wahrscheinlichkeiten$' 10 || fail "OK did not close the dialog"
# PntB at (5, 120): the panel's frame at chart row 14.
[ "$(pixels "$win" 495 134 260 1 000000)" -lt 50 ] || fail "a comparison before it was asked for"
taste "$win" alt+x n
e2e_wait_for 5 mehr_als "$win" 495 134 260 1 000000 200 || fail "Extras, Näherung vergleichen drew no panel"
keep "$win" z2_normal_vergleich
ende zinkel2 "$win" '^Normalverteilung$'
echo "1 passed, 0 failed"
