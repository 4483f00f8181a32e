#!/usr/bin/env bash
# zinkel1: the coin window and the wheel-of-fortune window open from the start window, take their
# start values, run, show their key figures and close again; "&Beenden" then ends the program with
# status 0; on a desktop with a window manager. With E2E_BILDER=<folder> the screens are saved there as
# PNG files along the way.
set -uo pipefail
BIN="$1"
SIZE="${E2E_GROESSE:-1024x768}"

. "$(dirname "$0")/lib.sh"
# A private X server of our own for the whole script, with a window manager on it.
e2e_start_desktop "$SIZE" || fail "no X server with a window manager at $SIZE"

# bild NAME: the screen, once it has stopped changing (at most 3 s: a text field's cursor blinks).
bild() {
  [ -n "${E2E_BILDER:-}" ] || return 0
  mkdir -p "$E2E_BILDER"
  e2e_wait_still root 3
  import -window root "$E2E_BILDER/$1.png"
}

# "&Kennzahlen" after the run opens the key figures dialog; Enter closes it.
kennzahlen() {
  local fenster="$1" id
  e2e_focus "$fenster"
  e2e_key alt+k
  id=$(e2e_wait_window '^Kennzahlen von Verteilungen$' 10) || return 1
  bild "$2"
  e2e_focus "$id"
  e2e_key Return
  e2e_wait_gone '^Kennzahlen von Verteilungen$' 10
}

# Startwerte dialog, at client coordinates of its count field, speed bar and OK button: the count is
# typed over the old one; Tab, Tab, Tab reach the speed bar, Home gives 0 ms, a click into the trough
# right of the slider adds the large step (10 ms, a run long enough for the marquee); then OK.
startwerte() {
  local dlg="$1" anzahl="$2" bildname="$3" feld_x="$4" feld_y="$5" balken_x="$6" balken_y="$7" ok_x="$8" ok_y="$9"
  e2e_focus "$dlg"
  e2e_click "$dlg" "$feld_x" "$feld_y"
  e2e_key ctrl+a
  e2e_type "$anzahl"
  e2e_key Tab Tab Tab Home
  e2e_click "$dlg" "$balken_x" "$balken_y"
  bild "$bildname"
  e2e_click "$dlg" "$ok_x" "$ok_y"
}

schliessen() {
  # "&Formular", up to its last item "&Schließen", Enter.
  e2e_focus "$1"
  e2e_key alt+f
  e2e_key Up Return
}

e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"

# --- Coins -------------------------------------------------------------------------------------
e2e_focus "$start"
e2e_key alt+m
muenzen=$(e2e_wait_window '^Münzensimulation$') || fail "coin window did not open"
e2e_wait_gone '^Zinkel$' 5 || fail "start window stayed open beside the coin window"
e2e_focus "$muenzen"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "coin dialog did not open"
# Ten tosses: the last item of the two-column group.
e2e_click "$dlg" 190 138
startwerte "$dlg" 300 muenzen_dialog 315 190 200 250 435 195
e2e_wait_gone '^Startwerte$' 10 || fail "coin dialog did not close on OK"
e2e_run "$muenzen" Glücksspiele 60 || fail "coin run"
bild muenzen_lauf
kennzahlen "$muenzen" muenzen_kennzahlen || fail "no key figures after the coin run"
schliessen "$muenzen"
e2e_wait_gone '^Münzensimulation$' 10 || fail "coin window did not close"
start=$(e2e_wait_window '^Zinkel$' 10) || fail "start window did not come back after the coins"

# --- Wheel of fortune --------------------------------------------------------------------------
e2e_focus "$start"
e2e_key alt+g
rad=$(e2e_wait_window '^Glücksradsimulation$') || fail "wheel window did not open"
e2e_focus "$rad"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "wheel dialog did not open"
# "4 Sektoren"; then a count out of range and a click on the dialog's background: the count check
# reports it and the dialog stays open.
e2e_click "$dlg" 365 248
e2e_click "$dlg" 315 301
e2e_key ctrl+a
e2e_type 5
e2e_click "$dlg" 360 390
fehler=$(e2e_wait_window '^Fehler$' 10) || fail "a click on the background did not check the count"
bild rad_fehler
e2e_focus "$fehler"
e2e_key Return
e2e_wait_gone '^Fehler$' 10 || fail "the error box did not close"
e2e_shown '^Startwerte$' || fail "background click closed the dialog"
startwerte "$dlg" 500 rad_dialog 315 301 200 360 424 305
e2e_wait_gone '^Startwerte$' 10 || fail "wheel dialog did not close on OK"
e2e_run "$rad" Glücksspiele 60 || fail "wheel run"
bild rad_lauf
kennzahlen "$rad" rad_kennzahlen || fail "no key figures after the wheel run"
schliessen "$rad"
e2e_wait_gone '^Glücksradsimulation$' 10 || fail "wheel window did not close"
start=$(e2e_wait_window '^Zinkel$' 10) || fail "start window did not come back after the wheel"

e2e_beenden "$start" 20
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
echo "1 passed, 0 failed"
