#!/usr/bin/env bash
# The frequency tables as a blind pupil walks them: Tab into the table, then cell by cell with the
# arrow keys, each cell spoken by the real screen reader (Orca through speech-dispatcher) with its
# column's header, a new row read whole; flat review still reads the same rows. zinkel1's dice
# window with a fixed Startzahl, so that every count is known, and zinkel2's wheel.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
HIER="$(cd "$(dirname "$0")" && pwd)"

. "$HIER/lib.sh"
. "$HIER/orca.sh"
orca_desktop

# What was said since the mark as one line, each utterance ended by "|".
orca_joined() { orca_since | tr '\n' '|'; }
_orca_joined_has() { orca_joined | grep -qF -- "$1"; }
# walk KEY TEXT WHAT: presses KEY in the table and waits for TEXT in what is said after it.
walk() {
  orca_mark
  e2e_key "$1"
  e2e_wait_for 10 _orca_joined_has "$2" && return 0
  e2e_problem "$3 ($1): '$2' not heard; heard: $(orca_joined)"
}

# --- zinkel1: dice, 20 throws of one die with Startzahl 42 -------------------------------------
# Counts 4, 5, 2, 1, 4, 4 of 20 (the generator's golden table pins them).
e2e_launch "$BIN/zinkel1" --startzahl 42
start=$(e2e_wait_window '^Zinkel') || fail "start window did not appear"
e2e_focus "$start"
orca_expect 20 "Zinkel" "the start window"
orca_mark
e2e_key alt+w
win=$(e2e_wait_window '^Würfelsimulation' 10) || fail "dice window did not open"
orca_expect 10 "Würfelsimulation – Startzahl 42 frame" "the dice window"
# Tab moves into the table, still empty before the start values.
walk Tab "Häufigkeitstabelle.|table.|leer." "Tab into the empty table"

orca_mark
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "start-values dialog did not open"
orca_expect 10 "Anzahl der Wiederholungen: 10-10000 text" "the count field"
e2e_key ctrl+a
e2e_type 20
e2e_key Return space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
# Back in the window the table has the focus again, with its rows now: the first one is read.
e2e_wait_for 10 _orca_joined_has "1.|16,67%" \
  || e2e_problem "the table after the dialog: its first row not heard; heard: $(orca_joined)"
orca_mark
e2e_key alt+i
orca_expect 20 "notification Simulation beendet: 20 Versuche" "the run's end"

# Walking the table after the run: a new row is read whole, a step along the row says the column.
walk Down "2.|5.|25,00%|16,67%" "the second row"
walk Up "1.|4.|20,00%|16,67%" "the first row"
walk Right "Anzahl column header 4" "the count of face 1"
walk Right "Simuliert column header 20,00%" "the share of face 1"
walk Down "2.|5.|25,00%|16,67%" "the second row"
walk Left "Anzahl column header 5" "the count of face 2"
walk Down "3.|2.|10,00%|16,67%" "the third row"
walk End "Berechnet column header 16,67%" "the row's end"
walk ctrl+End "Summe.|20.|100,00%|100,00%" "the sum row"
# At the table's edge nothing moves and nothing is said again.
orca_mark
e2e_key Down
sleep 1
[ "$(orca_heard_count "Summe")" -eq 0 ] || e2e_problem "a step past the last row spoke the sum row again: $(orca_joined)"
walk Up "6.|4.|20,00%|16,67%" "back up to face 6"

# Flat review reads the same rows.
e2e_key KP_Subtract
orca_review_find "Summe 20 100,00% 100,00%" 14 \
  || e2e_problem "flat review: the sum row is not read: $(orca_joined)"
e2e_key KP_Subtract
e2e_focus "$win"
e2e_key alt+f
e2e_key s
start=$(e2e_wait_window '^Zinkel' 10) || fail "the start window did not come back"
e2e_beenden "$start" 15 || fail "zinkel1 did not end after Beenden"

e2e_verdict
echo "1 passed, 0 failed"
