#!/usr/bin/env bash
# What a blind pupil hears in the windows with a picture of their own, from the real screen reader
# (Orca through speech-dispatcher) with real keys, each program with the Startzahl 42 so that every
# count is known:
# zinkel1's wheel (the sectors' angles when the start values open, the table walked after a run) and
# Galton board (the run's end, the board's table walked); zinkel2's transition window (the n bar with
# its value, μ and σ after a step, the p bar) and its Galton board (the deflection read as the window
# shows it, "0,50", and heard anew after a step; the board's table walked).
set -uo pipefail
BIN="$(cd "$1" && pwd)"
HIER="$(cd "$(dirname "$0")" && pwd)"

. "$HIER/lib.sh"
. "$HIER/orca.sh"
# "&Übergang" needs an Ü on the keyboard, put there once instead of xdotool's passing remapping.
orca_desktop "keycode 34 = udiaeresis Udiaeresis"

orca_joined() { orca_since | tr '\n' '|'; }
_orca_joined_has() { orca_joined | grep -qF -- "$1"; }
# hear KEY TEXT WHAT: presses KEY and waits for TEXT in what is said after it ("|" between utterances).
hear() {
  orca_mark
  e2e_key $1
  e2e_wait_for 10 _orca_joined_has "$2" && return 0
  e2e_problem "$3 ($1): '$2' not heard; heard: $(orca_joined)"
}
# open KEYS NAME: opens a window from the start window and waits until its name is heard.
open() {
  orca_mark
  e2e_focus "$start"
  e2e_key $1
  win=$(e2e_wait_window "^$2" 10) || fail "$2 did not open"
  orca_expect 10 "$2" "the window $2"
}
# back: Formular > Schließen (its last item), back to the start window.
back() {
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key Up Return
  start=$(e2e_wait_window '^Zinkel' 10) || fail "the start window did not come back"
}
# values COUNT KEYS: the start-values dialog with COUNT trials, closed with KEYS (OK).
values() {
  e2e_focus "$win"
  orca_mark
  e2e_key alt+s
  e2e_wait_window '^Startwerte$' 10 >/dev/null || fail "the start-values dialog did not open"
  orca_expect 10 "Anzahl der Wiederholungen: 10-10000 text" "the count field"
}
close_values() {
  e2e_key ctrl+a
  e2e_type "$1"
  e2e_key $2
  e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
}
run() {
  orca_mark
  e2e_focus "$win"
  e2e_key alt+i
  orca_expect 30 "notification Simulation beendet: $1 Versuche" "the run's end"
}

# --- zinkel1 ----------------------------------------------------------------------------------
e2e_launch "$BIN/zinkel1" --startzahl 42
start=$(e2e_wait_window '^Zinkel') || fail "start window did not appear"
e2e_focus "$start"
orca_expect 20 "Zinkel" "the start window"

# The wheel: the dialog says each sector's angle; after 20 turns sector 2 has 13.
open alt+g "Glücksradsimulation"
values
orca_since | grep -qF "Winkel für den Sektor 1: 120 Grad" || e2e_problem "the wheel's first sector not heard: $(orca_joined)"
orca_since | grep -qF "Winkel für den Sektor 2: 240 Grad" || e2e_problem "the wheel's last sector not heard: $(orca_joined)"
orca_said "Winkel für den Sektor 1 Winkel für den Sektor 1" && e2e_problem "a sector's caption heard twice: $(orca_joined)"
close_values 20 "Return space"
run 20
# Tab into the table: its first row, read whole (Orca leaves out the table's own name when the cell's
# focus follows the table's at once).
hear Tab "1.|7.|35,00%|33,33%" "Tab into the wheel's table"
hear Down "2.|13.|65,00%|66,67%" "the wheel's second sector"
hear Right "Anzahl column header 13" "the wheel's count of sector 2"
back

# The Galton board: ten balls through one row of pins, the board's table walked.
open "alt Right Right Right Right Right Right Return" "Galtonbrett-Simulation"
values
close_values 10 "Tab space"
run 10
hear Tab "Anzahl.|4.|6." "Tab into the board's table"
hear Down "Simuliert.|40,00%|60,00%" "the board's shares"
hear Right "0 column header 40,00%" "the share of bin 0"
back
e2e_beenden "$start" 15 || fail "zinkel1 did not end after Beenden"

# --- zinkel2 ----------------------------------------------------------------------------------
e2e_launch "$BIN/zinkel2" --startzahl 42
start=$(e2e_wait_window '^Zinkel') || fail "zinkel2's start window did not appear"
e2e_focus "$start"
orca_expect 20 "Zinkel" "zinkel2's start window"

# The transition window opens on its n bar; a step says n, μ and σ once the bar stands still.
open alt+udiaeresis "Von der Binomialverteilung zur Normalverteilung"
orca_expect 10 "n 50 scroll bar" "the n bar with its value"
hear Right "notification n 51: μ = 25,50, σ = 3,571" "n, μ and σ after a step"
hear Tab "p 0,50 scroll bar" "the p bar with its value"
back

# The Galton board with its deflection: read as the dialog shows it, heard anew after a step.
open alt+n "Nagelbrett-Simulation"
values
e2e_key Tab Tab Tab Tab
hear Tab "Ablenkung nach rechts 0,50 scroll bar" "the deflection bar with its value"
hear Right "notification Ablenkung nach rechts 0,51" "the deflection after a step"
e2e_key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
close_values 10 "Tab space"
run 10
hear Tab "Anzahl.|" "Tab into the board's table"
hear Down "Simuliert." "the board's shares"
hear Right "0 column header" "the share of bin 0"
back
e2e_beenden "$start" 15 || fail "zinkel2 did not end after Beenden"

e2e_verdict
echo "1 passed, 0 failed"
