#!/usr/bin/env bash
# ESC ends a run at once, running or paused, in zinkel1's dice window and zinkel2's Galton board, on a
# desktop with a window manager and with real key presses: the title marquee (the icon name) stops and
# the program's title is back, the window stops changing (no count grows any more), the menu is back.
# While paused (a click on the only menu item, "Berechnung anhalten ( ABBRUCH mit ESC )", which has no
# accelerator letter) the window stands still, but the marquee keeps turning with nothing pressed.
set -uo pipefail
BIN="$(cd "$1" && pwd)"
. "$(dirname "$0")/lib.sh"

# start_values WINDOW COUNT KEYS…: "&Startwerte", the count typed over the old one, the keys that
# lead from the count field to OK and press it.
start_values() {
  local win="$1" count="$2" dlg
  shift 2
  e2e_focus "$win"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "no start-values dialog"
  e2e_focus "$dlg"
  e2e_key ctrl+a
  e2e_type "$count"
  e2e_key "$@"
  e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
}

# run_started WINDOW TITLE WHAT: "S&imulation"; the marquee turns and the window changes.
run_started() {
  local win="$1" title="$2" what="$3" a
  e2e_focus "$win"
  e2e_key alt+i
  e2e_wait_for 15 e2e_title_is_not "$win" "$title" || fail "$what: the run did not start (no marquee)"
  a=$(e2e_picture "$win")
  e2e_wait_changed "$win" "$a" 5 || fail "$what: the window did not change during the run"
}

# ended_by_esc WINDOW TITLE WHAT: ESC; within two seconds the program title is back, then the window
# stands still (no count grows) and the title stays the program's.
ended_by_esc() {
  local win="$1" title="$2" what="$3"
  xdotool key Escape
  e2e_wait_for 2 e2e_title_is "$win" "$title" || fail "$what: ESC did not end the run (icon name '$(e2e_icon_name "$win")')"
  e2e_wait_still "$win" 3 || fail "$what: the window still changes after ESC (the run goes on)"
  e2e_title_is "$win" "$title" || fail "$what: the marquee turns again after ESC ('$(e2e_icon_name "$win")')"
}

# esc_running_and_paused PROGRAM TITLE WINDOW_NAME COUNT OPEN_KEYS OK_KEYS
esc_running_and_paused() {
  local prog="$1" title="$2" name="$3" count="$4" open="$5" ok="$6" start win
  e2e_launch "$BIN/$prog"
  start=$(e2e_wait_window '^Zinkel$') || fail "$prog: no start window"
  e2e_focus "$start"
  # shellcheck disable=SC2086
  e2e_key $open
  win=$(e2e_wait_window "^$name\$" 10) || fail "$prog: $name did not open"
  # shellcheck disable=SC2086
  start_values "$win" "$count" $ok
  e2e_title_is "$win" "$title" || fail "$prog: icon name before the run '$(e2e_icon_name "$win")'"

  # ESC while running.
  run_started "$win" "$title" "$prog running"
  ended_by_esc "$win" "$title" "$prog running"

  # ESC while paused; a new run first (the menu is back after ESC, "S&imulation" with it).
  run_started "$win" "$title" "$prog second run"
  # The item is the menu's only one, at its left. Paused, the window stands still with nothing
  # pressed, while the marquee goes on turning.
  e2e_click "$win" 60 10
  e2e_wait_still "$win" 5 || fail "$prog: a click on the pause item did not pause the run (the window still changes)"
  local name still
  still=$(e2e_picture "$win")
  name=$(e2e_icon_name "$win")
  [ "$name" != "$title" ] || fail "$prog: the run ended instead of pausing"
  e2e_wait_for 3 e2e_title_is_not "$win" "$name" || e2e_problem "$prog: the marquee stands still while paused ('$name' for 3 s)"
  [ "$(e2e_picture "$win")" = "$still" ] || fail "$prog: the paused window changed while the marquee turned"
  ended_by_esc "$win" "$title" "$prog paused"

  # The menu is back: "&Formular" → "&Schließen", its last item.
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key Up Return
  e2e_wait_gone "^$name\$" 10 || fail "$prog: Alt+F did not open the Formular menu after ESC (the window stayed)"
  start=$(e2e_wait_window '^Zinkel$' 10) || fail "$prog: the start window did not come back"
  e2e_beenden "$start" 15
  local rc=$?
  [ "$rc" -eq 0 ] || fail "$prog: exit status $rc after Beenden"
}

e2e_start_desktop 1024x768 || fail "no X server with a window manager"
# 2000 throws at the window's 100 ms per throw: minutes, ended long before by ESC.
esc_running_and_paused zinkel1 "Glücksspiele" "Würfelsimulation" 2000 alt+w "Return space"
# 10000 balls at 10 ms per frame.
esc_running_and_paused zinkel2 "Verteilungen" "Nagelbrett-Simulation" 10000 alt+n "Tab space"
e2e_verdict
echo "1 passed, 0 failed"
