#!/usr/bin/env bash
# Both programs as a screen reader sees them, through the accessibility bus (AT-SPI) of a private
# desktop: a D-Bus session and an accessibility bus of the script's own beside its X server, the
# programs started with accessibility on, worked with real keys while a listener hears the keys and
# the focus as a screen reader does, and read with atspi_lesen.py.
#
# zinkel1: the windows are frames and the start-values dialog is a modal dialog. During a dice run at
# 100 ms per trial, 20 property reads over the bus take less than 2 s in all, and the pause item works
# from the keyboard: Alt selects it, Return pauses (its caption becomes the continue text and the
# window stands still), Alt and Return again continue; paused once more, ESC ends the run. The table
# "Häufigkeitstabelle" then ends in its sum row, and after a second, complete run of 200 trials the
# sum row holds the 200 trials.
# zinkel2: in the binomial window, P(H <= 50) for n = 100 and p = 0,5 is read back through the bus.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
HIER="$(cd "$(dirname "$0")" && pwd)"

. "$HIER/lib.sh"

# The system's Python: the accessibility bindings come with the distribution, not with another Python.
PY=/usr/bin/python3
LESEN=("$PY" "$HIER/atspi_lesen.py")
LAUNCHER=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && LAUNCHER="$l" && break
done
[ -n "$LAUNCHER" ] || fail "no at-spi-bus-launcher (at-spi2-core; scripts/setup.sh installs it)"
command -v dbus-daemon >/dev/null || fail "no dbus-daemon (scripts/setup.sh installs it)"
"$PY" -c 'import pyatspi' 2>/dev/null || fail "$PY cannot import pyatspi (python3-pyatspi; scripts/setup.sh installs it)"

WORK=$(mktemp -d)
BUS_PID=""
A11Y_PID=""
HORCH_PID=""
bus_stop() {
  if [ -n "$HORCH_PID" ]; then kill "$HORCH_PID" 2>/dev/null; wait "$HORCH_PID" 2>/dev/null; fi
  HORCH_PID=""
  if [ -n "$A11Y_PID" ]; then kill "$A11Y_PID" 2>/dev/null; wait "$A11Y_PID" 2>/dev/null; fi
  if [ -n "$BUS_PID" ]; then kill "$BUS_PID" 2>/dev/null; fi
  A11Y_PID=""
  BUS_PID=""
}
trap 'e2e_cleanup; bus_stop; rm -rf "$WORK"' EXIT

# A D-Bus session of our own (its runtime folder too, where the accessibility bus puts its socket),
# and the accessibility bus on it; the programs and the reader find it through the session.
bus_start() {
  mkdir -m 700 "$WORK/laufzeit"
  export XDG_RUNTIME_DIR="$WORK/laufzeit"
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$WORK/adresse" 4>"$WORK/pid" \
    || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/adresse")
  BUS_PID=$(head -n1 "$WORK/pid")
  export DBUS_SESSION_BUS_ADDRESS
  [ -n "$DBUS_SESSION_BUS_ADDRESS" ] && [ -n "$BUS_PID" ] || return 1
  "$LAUNCHER" --launch-immediately >"$WORK/a11y.log" 2>&1 &
  A11Y_PID=$!
  e2e_wait_for 10 a11y_bus_da || { echo "the accessibility bus did not start: $(cat "$WORK/a11y.log")" >&2; return 1; }
}
a11y_bus_da() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

lesen() { "${LESEN[@]}" "$@"; }
# rolle PROGRAM WINDOW: the window's role and states as the bus gives them ("frame: active,…").
rolle() { lesen fenster "$@" 2>/dev/null || echo "(nicht auf dem Bus)"; }
menue_hat() { lesen menue "$1" "$2" 2>/dev/null | grep -qxF "$3"; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
cd "$WORK" || fail "no work folder"
e2e_start_desktop 1024x768 || fail "no X server with a window manager"
bus_start || fail "no private D-Bus session with an accessibility bus"
# A listener to the keyboard and the focus, as a screen reader is: the programs' key presses then go
# round the bus before the windows see them.
"${LESEN[@]}" horchen >"$WORK/horchen.log" 2>&1 &
HORCH_PID=$!
e2e_wait_for 10 grep -q bereit "$WORK/horchen.log" || fail "the listener did not start: $(cat "$WORK/horchen.log")"

# --- zinkel1 --------------------------------------------------------------------------------------
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"
lesen warten zinkel1 Zinkel 20 || fail "zinkel1's start window is not on the accessibility bus"
r=$(rolle zinkel1 Zinkel)
[[ "$r" == frame:* ]] || e2e_problem "start window: role '$r', not frame"

e2e_focus "$start"
e2e_key alt+w
win=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "dice window did not open"
lesen warten zinkel1 Würfelsimulation 10 || fail "the dice window is not on the accessibility bus"
r=$(rolle zinkel1 Würfelsimulation)
[[ "$r" == frame:* ]] || e2e_problem "dice window: role '$r', not frame"

# Start values: the dialog is a modal dialog for the screen reader too.
startwerte() {
  e2e_focus "$win"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "start-values dialog did not open"
  e2e_focus "$dlg"
  if [ "${1:-}" = pruefen ]; then
    r=$(rolle zinkel1 Startwerte)
    [[ "$r" == dialog:* ]] || e2e_problem "start-values dialog: role '$r', not dialog"
    [[ "$r" == *modal* ]] || e2e_problem "start-values dialog shown modally without the modal state ('$r')"
  fi
  e2e_key ctrl+a
  e2e_type "$2"
  e2e_key Return space
  e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
}

# tabelle_lesen TRIALS: the table as the bus reads it ends in the sum row of that many trials (any
# number when none is given: ESC ended the run), and the outcomes' counts add up to it.
tabelle_lesen() {
  local tab summe s1 s2 zaehl
  if ! tab=$(lesen tabelle zinkel1 Würfelsimulation Häufigkeitstabelle 2>"$WORK/fehler"); then
    e2e_problem "no table 'Häufigkeitstabelle' on the bus ($(cat "$WORK/fehler"); objects without children: $(lesen zeichenflaechen zinkel1 Würfelsimulation 2>&1 | tr '\n' ';'))"
    return
  fi
  [ "$(sed -n 1p <<<"$tab" | cut -f2)" = Anzahl ] \
    || e2e_problem "the table's column headers are not the drawn ones: '$(sed -n 1p <<<"$tab")'"
  summe=$(tail -n1 <<<"$tab")
  IFS=$'\t' read -r s1 s2 _ <<<"$summe"
  [ "$s1" = Summe ] && [[ "$s2" =~ ^[0-9]+$ ]] && [ "$s2" -gt 0 ] \
    || { e2e_problem "the table's last row is no sum row: '$summe'"; return; }
  [ -z "${1:-}" ] || [ "$s2" = "$1" ] || e2e_problem "the sum row counts $s2 trials, not $1: '$summe'"
  zaehl=$(sed '1d;$d' <<<"$tab" | awk -F'\t' '{ s += $2 } END { print s + 0 }')
  [ "$zaehl" = "$s2" ] || e2e_problem "the table's counts add up to $zaehl, the sum row says $s2: $(tr '\n\t' '| ' <<<"$tab")"
}

# 200 trials at 100 ms per trial.
startwerte pruefen 200

# While the run goes on, queries are answered and the pause item works by keyboard; ESC ends the run.
e2e_focus "$win"
e2e_key alt+i
e2e_wait_for 15 e2e_title_is_not "$win" "Glücksspiele" || fail "the run did not start"
read -r gesamt laengste < <(lesen latenz zinkel1 Würfelsimulation 20) || fail "no property reads during the run"
echo "20 property reads during the run: ${gesamt} s in all, the slowest ${laengste} s"
awk -v g="$gesamt" 'BEGIN { exit !(g < 2.0) }' || e2e_problem "20 property reads during a run took ${gesamt} s (slowest ${laengste} s), not under 2 s"

anhalten="Berechnung anhalten ( ABBRUCH mit ESC )"
fortsetzen="Berechnung fortsetzen ( ABBRUCH mit ESC )"
menue_hat zinkel1 Würfelsimulation "$anhalten" || e2e_problem "during the run the menu bar has no '$anhalten' ($(lesen menue zinkel1 Würfelsimulation 2>&1 | tr '\n' ';'))"
e2e_key alt
e2e_wait_for 5 grep -qxF "Fokus: zinkel1: menu item: $anhalten" "$WORK/horchen.log" \
  || e2e_problem "Alt did not move the focus to the pause item (heard: $(grep Fokus "$WORK/horchen.log" | tail -n 3 | tr '\n' ';'))"
e2e_key Return
if e2e_wait_for 5 menue_hat zinkel1 Würfelsimulation "$fortsetzen"; then
  e2e_wait_still "$win" 10 || e2e_problem "paused by Alt, Return, the window does not stand still"
  gestoppt=$(e2e_picture "$win")
  e2e_key alt
  e2e_key Return
  e2e_wait_for 5 menue_hat zinkel1 Würfelsimulation "$anhalten" || e2e_problem "Alt, Return did not continue the run"
  e2e_wait_changed "$win" "$gestoppt" 5 || e2e_problem "continued, the window does not change"
  # Paused once more, ESC ends the run at once.
  e2e_key alt
  e2e_key Return
  e2e_wait_for 5 menue_hat zinkel1 Würfelsimulation "$fortsetzen" || e2e_problem "Alt, Return did not pause the run a second time"
else
  e2e_problem "Alt, Return did not pause the run (menu bar: $(lesen menue zinkel1 Würfelsimulation 2>&1 | tr '\n' ';'))"
fi
e2e_title_is_not "$win" "Glücksspiele" || e2e_problem "the run ended before ESC"
e2e_key Escape
e2e_wait_for 5 e2e_title_is "$win" "Glücksspiele" || fail "ESC did not end the run"
tabelle_lesen

# The same start values once more, run to the end: the sum row holds all 200 trials.
e2e_run "$win" "Glücksspiele" 90 || fail "the second run did not end"
tabelle_lesen 200

e2e_focus "$win"
e2e_key alt+f
e2e_key s
e2e_wait_gone '^Würfelsimulation$' 10 || fail "the dice window did not close"
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
e2e_beenden "$start" 15 || fail "zinkel1 did not end after Beenden"

# --- zinkel2 --------------------------------------------------------------------------------------
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel2's start window did not appear"
lesen warten zinkel2 Zinkel 20 || fail "zinkel2's start window is not on the accessibility bus"
e2e_focus "$start"
e2e_key alt+i
win=$(e2e_wait_window '^Binomialverteilung$' 10) || fail "Alt+I opened no binomial window"
lesen warten zinkel2 Binomialverteilung 10 || fail "the binomial window is not on the accessibility bus"
r=$(rolle zinkel2 Binomialverteilung)
[[ "$r" == frame:* ]] || e2e_problem "binomial window: role '$r', not frame"
e2e_focus "$win"
e2e_wait_still "$win" 10 || fail "the binomial window does not stand still"
# The n bar has the focus: End moves it to 100. Then P(H <= 50) through the dialog.
before=$(e2e_picture "$win")
e2e_key End
e2e_wait_changed "$win" "$before" 10 && e2e_wait_still "$win" 10
e2e_key alt+w
dname="Berechnung von Wahrscheinlichkeiten"
dlg=$(e2e_wait_window "^$dname\$" 10) || fail "Alt+W opened no dialog"
e2e_focus "$dlg"
r=$(rolle zinkel2 "$dname")
[[ "$r" == dialog:* ]] || e2e_problem "probability dialog: role '$r', not dialog"
[[ "$r" == *modal* ]] || e2e_problem "probability dialog shown modally without the modal state ('$r')"
e2e_key Return
e2e_type 50
e2e_key Return space
e2e_wait_gone "^$dname\$" 5 || fail "the dialog did not close on OK"
e2e_wait_still "$win" 10 || fail "the binomial window does not stand still after the dialog"
erwartet="P( H <= 50 ) = 0,5398"
ergebnis=$(lesen objekt zinkel2 Binomialverteilung Wahrscheinlichkeit 2>&1)
# The result is read as the panel's text (or, as before, its description).
grep -E '^(Text|Beschreibung): ' <<<"$ergebnis" | grep -qF "$erwartet" \
  || e2e_problem "the result '$erwartet' is not readable on the bus: $(tr '\n' ';' <<<"$ergebnis")"
grep -qxF "Text: $erwartet" <<<"$ergebnis" \
  || e2e_problem "the result panel's text is not the result '$erwartet': $(tr '\n' ';' <<<"$ergebnis")"

e2e_focus "$win"
e2e_key alt+f
e2e_key s
e2e_wait_gone '^Binomialverteilung$' 5 || fail "Schließen left the binomial window open"
start=$(e2e_wait_window '^Zinkel$' 5) || fail "the start window did not come back"
e2e_beenden "$start" 10 || fail "zinkel2 did not end after Beenden"

e2e_verdict
echo "1 passed, 0 failed"
