#!/usr/bin/env bash
# zinkel2: the start window opens the binomial window (Alt+I); End moves the n bar to 100 and the chart
# changes; "&Wahrscheinlichkeiten" opens the dialog, P(H <= 50) is chosen by keyboard and the window
# marks its bars in red; "&Schließen" brings the start window back and "&Beenden" ends the program.
set -uo pipefail
BIN="$1"
. "$(dirname "$0")/lib.sh"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

# Pixels of the two colours of marked bars in a picture of the window.
marked_pixels() {
  local total=0 c n
  for c in "rgb(204,51,51)" "rgb(255,102,102)"; do
    n=$(convert "$1" -alpha off -fill black +opaque "$c" -fill white -opaque "$c" \
          -format "%[fx:int(mean*w*h+0.5)]" info:)
    total=$((total + n))
  done
  echo "$total"
}

shot() { import -window "$1" "$WORK/$2.png" 2>/dev/null || fail "no picture of window $1"; }

e2e_start_desktop 1024x768 || fail "no X server with a window manager"
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"
# Its own window class, the desktop entry's name: a task bar tells it from zinkel1's "Zinkel".
cls=$(xprop -id "$start" WM_CLASS)
[ "$cls" = 'WM_CLASS(STRING) = "zinkel2", "zinkel2"' ] || fail "start window's class: $cls"
e2e_focus "$start"
e2e_key alt+i
win=$(e2e_wait_window '^Binomialverteilung$' 10) || fail "Alt+I opened no binomial window"
e2e_wait_gone '^Zinkel$' 5 || fail "start window still shown beside the binomial window"
e2e_focus "$win"
e2e_wait_still "$win" 10 || fail "the binomial window does not stand still"
shot "$win" n40
[ "$(marked_pixels "$WORK/n40.png")" -eq 0 ] || fail "bars marked before any event was chosen"

# The n bar has the focus first: End moves it to 100.
before=$(e2e_picture "$win")
e2e_key End
e2e_wait_changed "$win" "$before" 10 && e2e_wait_still "$win" 10
shot "$win" n100
diff=$(compare -metric AE "$WORK/n40.png" "$WORK/n100.png" null: 2>&1 | cut -d' ' -f1)
[ "${diff%.*}" -gt 1000 ] || fail "the chart did not change after End on the n bar ($diff pixels)"

e2e_key alt+w
dlg=$(e2e_wait_window '^Berechnung von Wahrscheinlichkeiten$' 10) || fail "Alt+W opened no dialog"
e2e_focus "$dlg"
# R1 has the focus; Enter goes on to the lower bound, then to OK, which Space presses.
e2e_key Return
e2e_type 50
e2e_key Return space
e2e_wait_gone '^Berechnung von Wahrscheinlichkeiten$' 5 || fail "the dialog did not close on OK"
e2e_wait_still "$win" 10 || fail "the binomial window does not stand still after the dialog"
shot "$win" marked
m=$(marked_pixels "$WORK/marked.png")
[ "$m" -gt 2000 ] || fail "P(H <= 50) marked no bars ($m pixels)"

e2e_focus "$win"
e2e_key alt+f
e2e_key s
e2e_wait_gone '^Binomialverteilung$' 5 || fail "Schließen left the binomial window open"
start=$(e2e_wait_window '^Zinkel$' 5) || fail "the start window did not come back"
e2e_beenden "$start" 10
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
echo "1 passed, 0 failed"
