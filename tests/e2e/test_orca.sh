#!/usr/bin/env bash
# What a blind pupil hears: the real screen reader (Orca, speaking through speech-dispatcher and
# espeak-ng) on a private desktop and bus, the programs worked with real keys, and the words spoken as
# speech-dispatcher's log records them.
#
# zinkel1, dice: the start-values dialog and its count field whole ("100", not "10"); a run's start,
# pause, continuation and ESC announced, the table as it stands after the run; the count with its
# caption in flat review; the key figures with their values when the dialog opens; a handful of
# announcements per run, none per trial. Urn: the additional calculation's rows in flat review after
# a run. Roulette: the board's counts as a table. The help read by line and paragraph, an exponent
# said as one ("(5/6) hoch k−1"), its links said.
# zinkel2: the binomial window's bars with their values ("p 0,50"), a step of p and then μ and σ once
# the bar stands still; the probability dialog's values and radio names and the result announced;
# the normal dialog's radio buttons named after their events, ESC cancelling it.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
HIER="$(cd "$(dirname "$0")" && pwd)"

. "$HIER/lib.sh"
. "$HIER/orca.sh"
orca_desktop

# --- zinkel1: dice -----------------------------------------------------------------------------
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"
e2e_focus "$start"
orca_expect 20 "Zinkel frame" "the start window"
orca_mark
e2e_key alt+w
win=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "dice window did not open"
orca_expect 10 "Würfelsimulation frame" "the dice window"

orca_mark
e2e_key alt+s
e2e_wait_window '^Startwerte$' 10 >/dev/null || fail "start-values dialog did not open"
orca_expect 10 "Startwerte dialog" "the start-values dialog"
# The count field is spoken whole.
orca_expect 10 "Anzahl der Wiederholungen: 10-10000 text" "the count field on entry"
orca_since | grep -qE '^100\.? *$' || e2e_problem "the count field's 100 is not heard whole: $(orca_since | tr '\n' '|')"
e2e_key Return space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
orca_expect 10 "Würfelsimulation frame" "back in the dice window"

# The count as flat review reads it: caption and value on one line.
orca_review_find "Anzahl der Versuchswiederholungen: 100" 6 \
  || e2e_problem "flat review: the count is not heard with its caption: $(orca_since | tr '\n' '|')"

# A run at 100 ms per trial: start, pause, continuation, ESC.
orca_mark
e2e_key alt+i
orca_expect 10 "notification Simulation gestartet: 100 Versuche" "the run's start"
e2e_key alt
e2e_key Return
orca_expect 10 "notification Simulation angehalten:" "the pause"
e2e_key alt
e2e_key Return
orca_expect 10 "notification Simulation fortgesetzt:" "the continuation"
e2e_key Escape
orca_expect 10 "notification Simulation abgebrochen:" "ESC"
n=$(orca_heard_count "notification")
[ "$n" -le 6 ] || e2e_problem "$n notifications for one run: $(orca_since | grep notification | tr '\n' '|')"
# Flat review entered anew after the run reads the table as it stands now: the sum row has a count.
e2e_key KP_Subtract
e2e_key KP_Subtract
orca_review_find "Summe " 14 || e2e_problem "flat review: no sum row after the run: $(orca_since | tr '\n' '|')"
orca_since | grep -qE '^Summe [0-9]+ [0-9]+,[0-9]{2}% 100,00%' \
  || e2e_problem "flat review after the run: the sum row has no count: $(orca_since | tr '\n' '|')"

# The key figures: every caption with its value when the dialog opens.
orca_mark
e2e_focus "$win"
e2e_key alt+k
e2e_wait_window '^Kennzahlen von Verteilungen$' 10 >/dev/null || fail "the key figures did not open"
orca_expect 10 "Kennzahlen von Verteilungen dialog" "the key figures dialog"
for wert in "Mittelwert ( x̄ ) [0-9]+,[0-9]{2}" "Empirische Standardabweichung ( s ) [0-9]+,[0-9]{2}" \
            "Erwartungswert ( μ ) 3,50" "Standardabweichung ( σ ) 1,71"; do
  orca_since | grep -qE -- "$(sed 's/[()]/\\&/g' <<<"$wert")" \
    || e2e_problem "key figures: '$wert' not heard: $(orca_since | tr '\n' '|')"
done
e2e_key Return
e2e_wait_gone '^Kennzahlen von Verteilungen$' 10 || e2e_problem "OK did not close the key figures"
# The help: line by line with the arrow keys, paragraph by paragraph with Ctrl, links said on Tab.
e2e_focus "$win"
orca_mark
e2e_key F1
hilfe=$(e2e_wait_window '^Hilfe – Würfelsimulation$' 10) || fail "F1 opened no help"
orca_expect 10 "Hilfe – Würfelsimulation" "the help window"
orca_settle
# Line by line from the top: the topic's heading, then its first line of text.
erste_zeile() {
  local _
  for _ in 1 2 3; do
    e2e_key Down
    e2e_wait_for 4 orca_said "Das Fenster „Würfelsimulation“" && return 0
  done
  return 1
}
orca_mark
erste_zeile || e2e_problem "the help's first line: not heard; heard: $(orca_since | tr '\n' '|')"
orca_mark
e2e_key ctrl+Down
orca_expect 5 "Bedienung" "the help's next paragraph"
# Paragraph by paragraph down to the formula of the first six: its exponent is said as one.
hoch_gehoert() {
  local _
  for _ in $(seq 1 40); do
    orca_mark
    e2e_key ctrl+Down
    e2e_wait_for 2 _orca_new
    orca_said "(5/6) hoch k−1" && return 0
  done
  return 1
}
hoch_gehoert || e2e_problem "the help's exponent is not said as one: $(orca_since | tr '\n' '|')"
orca_mark
e2e_key Tab
orca_expect 5 "notification Verweis: " "a link in the help"
e2e_key alt+F4
e2e_wait_gone '^Hilfe – Würfelsimulation$' 10 || e2e_problem "Alt+F4 did not close the help"

e2e_focus "$win"
e2e_key alt+f
e2e_key s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"

# --- zinkel1: urn with its additional calculation, roulette -------------------------------------
# start_fast WINDOW X Y: the start-values dialog with the speed bar (clicked at X, Y) at its fast end.
start_fast() {
  e2e_focus "$1"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "the start-values dialog did not open"
  [ -z "${4:-}" ] || e2e_click "$dlg" $4
  e2e_click "$dlg" "$2" "$3"
  e2e_key Home
}
e2e_focus "$start"
e2e_key alt+u
win=$(e2e_wait_window '^Urnensimulation$' 10) || fail "urn window did not open"
start_fast "$win" 205 320 "60 64"   # two draws
e2e_click "$dlg" 480 275
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the urn's dialog"
orca_mark
e2e_focus "$win"
e2e_key alt+i
orca_expect 20 "notification Simulation beendet: 100 Versuche" "the urn run's end"
e2e_key alt+z
orca_review_find "Mindestens  1 x  Rot" 16 \
  || e2e_problem "flat review: the additional calculation's rows are not heard: $(orca_since | tr '\n' '|')"
e2e_key alt+f
e2e_key s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"

e2e_focus "$start"
e2e_key alt+r
win=$(e2e_wait_window '^Roulettesimulation$' 10) || fail "roulette window did not open"
start_fast "$win" 180 90
e2e_click "$dlg" 70 153
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the roulette dialog"
orca_mark
e2e_focus "$win"
e2e_key alt+i
orca_expect 20 "notification Simulation beendet: 100 Versuche" "the roulette run's end"
# The board as a table: its header, and the numbers' rows with count and percentage.
orca_review_find "Zahl Anzahl Simuliert" 8 || e2e_problem "flat review: no header of the board's table"
orca_mark
e2e_key KP_Page_Up
orca_since_zeile() { orca_since | grep -qE '^0 [0-9]+ [0-9]+,[0-9]{2}%'; }
e2e_wait_for 3 orca_since_zeile || e2e_problem "flat review: the board's first row (0, count, percentage) not heard: $(orca_since | tr '\n' '|')"
e2e_key alt+f
e2e_key s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
e2e_beenden "$start" 15 || fail "zinkel1 did not end after Beenden"

# --- zinkel2: binomial and normal ------------------------------------------------------------------
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel2's start window did not appear"
e2e_focus "$start"
orca_mark
e2e_key alt+i
win=$(e2e_wait_window '^Binomialverteilung$' 10) || fail "Alt+I opened no binomial window"
orca_expect 10 "n 40 scroll bar" "the n bar with its value"
orca_mark
e2e_key Tab
orca_expect 10 "p 0,50 scroll bar" "the p bar with its value"
orca_mark
e2e_key Right
orca_expect 5 "notification p 0,51: μ = 20,40, σ = 3,162" "p, μ and σ once the bar stands still"
[ "$(orca_heard_count "notification p ")" -eq 1 ] || e2e_problem "p, μ and σ announced more than once: $(orca_since | tr '\n' '|')"

orca_mark
e2e_key alt+w
dname="Berechnung von Wahrscheinlichkeiten"
e2e_wait_window "^$dname\$" 10 >/dev/null || fail "Alt+W opened no dialog"
orca_expect 10 "$dname dialog" "the probability dialog"
orca_expect 5 "P(H ≤ k)" "the first event's radio button"
e2e_key Return
e2e_type 20
e2e_key Return space
e2e_wait_gone "^$dname\$" 5 || fail "the dialog did not close on OK"
orca_expect 10 "notification P( H <= 20 ) = " "the result"
e2e_focus "$win"
e2e_key alt+f
e2e_key s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"

e2e_focus "$start"
e2e_key alt+o
win=$(e2e_wait_window '^Normalverteilung$' 10) || fail "Alt+O opened no normal window"
orca_mark
e2e_key alt+w
e2e_wait_window "^$dname\$" 10 >/dev/null || fail "Alt+W opened no dialog in the normal window"
orca_expect 10 "$dname dialog" "the normal probability dialog"
# To the radio buttons and down the events.
e2e_key shift+Tab
orca_mark
e2e_key Down
orca_expect 5 "P(H ≥ k)" "the normal dialog's second radio button"
e2e_key Down
# Orca spells the subscripts out.
orca_expect 5 "P(k subscript 1 ≤ H ≤ k subscript 2)" "the normal dialog's third radio button"
orca_said "Wahrscheinlichkeiten radio button" && e2e_problem "a radio button is still named after its group"
e2e_key Escape
e2e_wait_gone "^$dname\$" 5 || e2e_problem "ESC did not cancel the normal dialog"
e2e_focus "$win"
e2e_key alt+f
e2e_key s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
e2e_beenden "$start" 10 || fail "zinkel2 did not end after Beenden"

e2e_verdict
echo "1 passed, 0 failed"
