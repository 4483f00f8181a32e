#!/usr/bin/env bash
# zinkel1 starts with its start window "Zinkel" on a desktop with a window manager: maximised (for the
# window manager, caption bar on screen) on exactly 800 × 600, at its designed width and centred with
# its frame otherwise; F1 opens help topic 100; Alt+B, which "&Beenden" and "Galton&brett" share, does
# not end the program but highlights the items in turn and Return opens the highlighted Galton board;
# "&Beenden" ends the program with status 0.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"

check_size() {
  local size="$1" expect="$2" id why before
  e2e_start_desktop "$size" || fail "no X server with a window manager at $size"
  e2e_launch "$BIN/zinkel1"
  id=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear on $size"
  if [ "$expect" = max ]; then
    why=$(e2e_settled 3 e2e_check_maximised "$id") || e2e_problem "$size: start window $why"
  else
    why=$(e2e_settled 3 e2e_check_centred "$id" 792) || e2e_problem "$size: start window $why"
  fi
  if [ "$size" = 1024x768 ]; then
    # Its own window class, the desktop entry's name: a task bar tells it from zinkel2's "Zinkel".
    local cls
    cls=$(xprop -id "$id" WM_CLASS)
    [ "$cls" = 'WM_CLASS(STRING) = "zinkel1", "zinkel1"' ] || e2e_problem "start window's class: $cls"
    # F1 shows the start window's help topic.
    e2e_focus "$id"
    e2e_key F1
    e2e_wait_window '^Hilfe' 10 >/dev/null || fail "F1 opened no help window"
    e2e_focus "$id"

    # Alt+B first highlights "&Beenden" (the menu bar changes, the window stays): the program keeps
    # running. The next Alt+B moves on to "Galton&brett", Return opens it.
    before=$(e2e_picture "$id")
    e2e_key alt+b
    e2e_wait_changed "$id" "$before" 5 && e2e_wait_still "$id" 5
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
      e2e_problem "Alt+B ended the program (exit status $(wait "$E2E_APP_PID"; echo $?))"
      E2E_APP_PID=""
      e2e_cleanup
      return
    fi
    e2e_shown '^Zinkel$' || fail "Alt+B hid the start window"
    [ "$(e2e_picture "$id")" != "$before" ] || e2e_problem "Alt+B highlighted nothing in the menu bar"
    e2e_key alt+b
    e2e_key Return
    local galton
    galton=$(e2e_wait_window '^Galtonbrett-Simulation$' 10) || fail "Alt+B, Alt+B, Return did not open the Galton board"
    # "&Formular" → "&Schließen", the last item of its menu.
    e2e_focus "$galton"
    e2e_key alt+f
    e2e_key Up Return
    e2e_wait_gone '^Galtonbrett-Simulation$' 10 || fail "the Galton board did not close"
    id=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
  fi
  e2e_beenden "$id" 10
  local rc=$?
  [ "$rc" -eq 0 ] || fail "$size: exit status $rc after Beenden"
  e2e_cleanup
}

check_size 1024x768 centred
check_size 800x600 max
check_size 800x601 centred
e2e_verdict
echo "1 passed, 0 failed"
