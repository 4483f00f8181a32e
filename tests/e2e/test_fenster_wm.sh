#!/usr/bin/env bash
# The windows as a window manager (openbox) frames them. On 1024 × 768 the dice window opens at its
# designed size, centred with its frame on screen; its start-values dialog is transient for it and
# modal, and a click on the window behind leaves the dialog on top and active. On exactly 800 × 600 the
# dice window opens maximised with its caption bar on screen, and its picture saved through the save
# dialog is as large as the framed window; zinkel2's start window opens maximised there, its Galton
# board (which never maximises) centred.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# open_from_start PROGRAM KEY NAME: starts the program, opens a window from its start window; sets
# START and WIN.
open_from_start() {
  e2e_launch "$BIN/$1"
  START=$(e2e_wait_window '^Zinkel$') || fail "$1: no start window"
  e2e_focus "$START"
  e2e_key "$2"
  WIN=$(e2e_wait_window "^$3\$" 10) || fail "$1: $3 did not open"
}

# close_and_end NAME: "&Formular" → "&Schließen" (its last item), then "&Beenden"; status 0.
close_and_end() {
  e2e_focus "$WIN"
  e2e_key alt+f
  e2e_key Up Return
  e2e_wait_gone "^$1\$" 10 || fail "$1 did not close"
  START=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back after $1"
  e2e_beenden "$START" 15
  local rc=$?
  [ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
}

# --- 1024 × 768: designed size; the start-values dialog stays above its window -----------------------
e2e_start_desktop 1024x768 || fail "no X server with a window manager"
open_from_start zinkel1 alt+w Würfelsimulation
why=$(e2e_settled 3 e2e_check_centred "$WIN" 792) || e2e_problem "1024x768: dice window $why"

e2e_focus "$WIN"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "no start-values dialog"
e2e_wait_for 3 e2e_has_focus "$dlg" || e2e_problem "the start-values dialog did not become active when it opened"
# A click into the chart of the window behind the dialog, away from the dialog.
read -r dx dy dw dh < <(e2e_geometry "$dlg")
read -r wx wy ww wh < <(e2e_geometry "$WIN")
cx=$((wx + ww - 40)) cy=$((wy + wh - 40))
if [ "$cx" -ge "$dx" ] && [ "$cx" -lt $((dx + dw)) ] && [ "$cy" -ge "$dy" ] && [ "$cy" -lt $((dy + dh)) ]; then
  cx=$((wx + 40))
fi
# What is checked is that nothing changes: the window manager and the program handle the click, and
# the dialog stays above and active. There is no state that says the click has been handled, so this
# waits a second, as long as the window manager and the program may take.
xdotool mousemove --sync "$cx" "$cy" click 1
sleep 1
e2e_above "$dlg" "$WIN" || e2e_problem "the dialog is not above the dice window after a click on it (stacking bottom to top: $(e2e_stacking | paste -sd " "); dialog $dlg, window $WIN)"
active=$(e2e_active_window)
[ "$active" = "$dlg" ] || e2e_problem "the active window is ${active:-none}, not the dialog $dlg"
owner=$(e2e_transient_for "$dlg")
[ "$owner" = "$WIN" ] || e2e_problem "the dialog's WM_TRANSIENT_FOR is ${owner:-not set}, not the dice window $WIN"
e2e_has_state "$dlg" _NET_WM_STATE_MODAL || e2e_problem "the dialog lacks _NET_WM_STATE_MODAL (_NET_WM_STATE: $(e2e_wm_state "$dlg" | tr '\n' ' '))"
# The dialog still takes the keys: its count field, Return to OK, space presses it.
e2e_focus "$dlg"
e2e_key ctrl+a
e2e_type 10
e2e_key Return space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
close_and_end Würfelsimulation
e2e_cleanup

# --- 800 × 600: maximised with the caption on screen; the saved picture is the framed window ----------
e2e_start_desktop 800x600 || fail "no X server with a window manager at 800x600"
open_from_start zinkel1 alt+w Würfelsimulation
why=$(e2e_settled 3 e2e_check_maximised "$WIN") || e2e_problem "800x600: dice window $why"

e2e_focus "$WIN"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "no start-values dialog at 800x600"
e2e_focus "$dlg"
e2e_key ctrl+a
e2e_type 10
e2e_key Return space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
e2e_run "$WIN" "Glücksspiele" 60 || fail "the run at 800x600"
# "&Formular" > "S&peichern" > "&JPG-Datei"; a full path typed into the save dialog, in an empty folder
# (nothing for the completer to offer, so Return goes to the dialog).
mkdir -p "$WORK/bilder"
e2e_focus "$WIN"
e2e_key alt+f
e2e_key p
e2e_key j
save=$(e2e_wait_window '^Speichern unter$' 10) || fail "save dialog did not open"
e2e_focus "$save"
e2e_key ctrl+a
e2e_type "$WORK/bilder/gross"
e2e_key Return
e2e_wait_gone '^Speichern unter$' 10 || fail "the save dialog did not close"
e2e_wait_file "$WORK/bilder/gross.jpg" 10 || fail "no JPEG file written ($(ls "$WORK/bilder"))"
read -r fw fh < <(identify -format '%w %h\n' "$WORK/bilder/gross.jpg" 2>/dev/null | head -n1)
read -r _ _ ow oh < <(e2e_outer_geometry "$WIN")
[ "$fw" = "$ow" ] && [ "$fh" = "$oh" ] || e2e_problem "800x600: picture ${fw}x${fh}, maximised window with its frame ${ow}x${oh}"
close_and_end Würfelsimulation

open_from_start zinkel2 alt+n Nagelbrett-Simulation
why=$(e2e_settled 3 e2e_check_centred "$WIN" 792) || e2e_problem "800x600: zinkel2's Galton board $why"
e2e_focus "$WIN"
e2e_key alt+f
e2e_key Up Return
e2e_wait_gone '^Nagelbrett-Simulation$' 10 || fail "Nagelbrett-Simulation did not close"
START=$(e2e_wait_window '^Zinkel$' 10) || fail "zinkel2's start window did not come back"
# Back after the Galton board, the start window is maximised (the board's own test does not undo it).
why=$(e2e_settled 3 e2e_check_maximised "$START") || e2e_problem "800x600: zinkel2's start window $why"
e2e_beenden "$START" 15 || fail "zinkel2: exit status $? after Beenden"
e2e_verdict
echo "1 passed, 0 failed"
