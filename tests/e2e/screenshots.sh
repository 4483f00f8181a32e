#!/usr/bin/env bash
# Screenshots of every window and dialog of both programs, for looking at them: each experiment window
# after a short run at speed 0, its start-values dialog, the key figures, the help viewer, the
# distribution windows with their probability dialogs, events and curves; at 1024 × 768 and at
# 800 × 600 (where the windows open maximised), on a private X server of each size with a window
# manager, as on a desktop.
#
#   tests/e2e/screenshots.sh BIN_FOLDER OUT_FOLDER
#
# writes OUT_FOLDER/1024x768/z1_wuerfel_lauf.png and so on. Every part starts the program afresh, so
# one that goes wrong leaves the others alone; the parts that failed are listed at the end and the
# script then ends with status 1. SCREENSHOT_SIZES="800x600" takes one size only;
# SCREENSHOT_PART_SECONDS (90) bounds each part. Both sizes take about two minutes.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BIN_FOLDER OUT_FOLDER" >&2
  exit 2
fi
BIN="$(cd "$1" && pwd)" || exit 2
OUT="$2"
for p in zinkel1 zinkel2; do
  [ -x "$BIN/$p" ] || { echo "$BIN/$p is missing" >&2; exit 2; }
done
mkdir -p "$OUT" || exit 2
OUT="$(cd "$OUT" && pwd)"

. "$(dirname "$0")/lib.sh"

SIZES="${SCREENSHOT_SIZES:-1024x768 800x600}"
PART_SECONDS="${SCREENSHOT_PART_SECONDS:-90}" # the longest one part may take
SIZE="" # the screen size of the parts now running
FAILED=()

# --- helpers for the parts (each part runs in a subshell of its own) ---------------------------------

# no MESSAGE: the part fails with this message.
no() {
  echo "    FAIL: $*" >&2
  exit 1
}

# menu_height WINDOW: the height of the menu bar above a client area of 554 pixels (windows at their
# designed size).
menu_height() {
  local h
  read -r _ _ _ h < <(e2e_geometry "$1")
  echo $((h - 554))
}

# shot NAME: the whole screen, once the last drawing has settled: the screen stands still (at most
# 2 s: where a text field has the focus, its cursor blinks).
shot() {
  e2e_wait_still root 2
  import -window root "$OUT/$SIZE/$1.png" 2>/dev/null || no "no screenshot $1"
  echo "    $SIZE/$1.png"
}

# run WINDOW APP_TITLE: "S&imulation", then waits until the run is over. A run at speed 0 may be over
# before the title marquee shows: the window has changed, the title is the program's and the window
# stands still. At most a minute.
run() {
  local win="$1" app="$2" before
  e2e_focus "$win"
  before=$(e2e_picture "$win")
  e2e_key alt+i
  e2e_wait_changed "$win" "$before" 15 || no "the run did not start (the window did not change)"
  e2e_wait_for 60 e2e_title_is "$win" "$app" && e2e_wait_still "$win" 60 || no "the run did not end within a minute"
}

# open_window KEYS... NAME: from the start window with the keys (menu accelerators) to the window NAME.
open_window() {
  local name="${*: -1}" start win
  start=$(e2e_wait_window '^Zinkel$' 20) || no "no start window"
  e2e_focus "$start"
  e2e_key "${@:1:$#-1}"
  win=$(e2e_wait_window "$name" 15) || no "'$name' did not open"
  echo "$win"
}

# start_values WINDOW: "&Startwerte"; prints the dialog's id.
start_values() {
  local dlg
  e2e_focus "$1"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || no "the start-values dialog did not open"
  e2e_focus "$dlg"
  echo "$dlg"
}

# fast DIALOG BAR_X BAR_Y [COUNT FIELD_X FIELD_Y]: the count typed over the old one, then a click on
# the speed bar's left arrow gives the bar the focus and Home takes it to 0 ms.
fast() {
  local dlg="$1"
  if [ $# -ge 6 ]; then
    e2e_click "$dlg" "$5" "$6"
    e2e_key ctrl+a
    e2e_type "$4"
  fi
  e2e_click "$dlg" "$2" "$3"
  e2e_key Home
}

# ok DIALOG X Y: a click on its OK button; the dialog must close.
ok() {
  e2e_click "$1" "$2" "$3"
  e2e_wait_gone '^Startwerte$' 10 || no "OK did not close the start-values dialog"
}

# key_figures WINDOW NAME: "&Kennzahlen" after a run, a shot of the dialog, Enter closes it.
key_figures() {
  local dlg
  e2e_focus "$1"
  e2e_key alt+k
  dlg=$(e2e_wait_window '^Kennzahlen von Verteilungen$' 10) || no "no key figures dialog"
  shot "$2"
  e2e_focus "$dlg"
  e2e_key Return
  e2e_wait_gone '^Kennzahlen von Verteilungen$' 10 || no "the key figures dialog did not close"
}

# --- zinkel1 ------------------------------------------------------------------------------------------

z1_start() {
  local start
  start=$(e2e_wait_window '^Zinkel$' 20) || no "no start window"
  shot z1_start
  e2e_focus "$start"
  e2e_key F1
  e2e_wait_window '^Hilfe' 10 >/dev/null || no "F1 opened no help window"
  shot z1_hilfe
}

z1_wuerfel() {
  local win dlg save
  win=$(open_window alt+w '^Würfelsimulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 25 71 # "Augensumme beim Werfen von zwei Würfeln"
  fast "$dlg" 18 220 300 315 160
  shot z1_wuerfel_dialog
  ok "$dlg" 430 165
  run "$win" Glücksspiele
  shot z1_wuerfel_lauf
  key_figures "$win" z1_wuerfel_kennzahlen
  # "&Formular" > "S&peichern" > "&JPG-Datei": the save dialog.
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key p
  e2e_key j
  save=$(e2e_wait_window '^Speichern unter$' 10) || no "no save dialog"
  shot z1_speichern
  e2e_focus "$save"
  e2e_key Escape
}

# A count out of range and OK: the error message of the start values.
z1_wuerfel_fehler() {
  local win dlg
  win=$(open_window alt+w '^Würfelsimulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 315 160
  e2e_key ctrl+a
  e2e_type 5
  e2e_click "$dlg" 430 165
  e2e_wait_window '^Fehler$' 10 >/dev/null || no "no error message for the count 5"
  shot z1_wuerfel_fehler
}

z1_muenzen() {
  local win dlg
  win=$(open_window alt+m '^Münzensimulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 190 132 # "Münze 10x geworfen"
  fast "$dlg" 18 250 300 315 190
  shot z1_muenzen_dialog
  ok "$dlg" 435 195
  run "$win" Glücksspiele
  shot z1_muenzen_lauf
}

z1_gluecksrad() {
  local win dlg
  win=$(open_window alt+g '^Glücksradsimulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 365 248 # "4 Sektoren"
  fast "$dlg" 18 360 500 315 301
  shot z1_gluecksrad_dialog
  ok "$dlg" 424 305
  run "$win" Glücksspiele
  shot z1_gluecksrad_lauf
}

z1_urne() {
  local win dlg
  win=$(open_window alt+u '^Urnensimulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 60 64  # "2 Ziehungen"
  e2e_click "$dlg" 255 79 # "3 Farben"
  fast "$dlg" 18 320 200 365 270
  shot z1_urne_dialog
  ok "$dlg" 480 275
  run "$win" Glücksspiele
  shot z1_urne_lauf
  e2e_focus "$win"
  e2e_key alt+z
  shot z1_urne_zusatz
}

z1_roulette() {
  local win dlg
  win=$(open_window alt+r '^Roulettesimulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  fast "$dlg" 18 90 300 315 31
  shot z1_roulette_dialog
  ok "$dlg" 70 153
  run "$win" Glücksspiele
  shot z1_roulette_lauf
}

z1_galtonbrett() {
  local win dlg
  # "Galton&brett" shares its letter with "&Beenden": through the menu bar instead.
  win=$(open_window alt Right Right Right Right Right Right Return '^Galtonbrett-Simulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 192 132 # "10 Stiftreihen"
  fast "$dlg" 18 240 20 325 181
  shot z1_galtonbrett_dialog
  ok "$dlg" 522 215
  run "$win" Glücksspiele
  shot z1_galtonbrett_lauf
}

z1_grenzwert() {
  local win dlg
  win=$(open_window alt+z '^Gesetz der großen Zahlen$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 23 96 # "Werfen eines Würfels"; the count stays at 500
  fast "$dlg" 24 306
  shot z1_grenzwert_dialog
  ok "$dlg" 392 327
  run "$win" Glücksspiele
  shot z1_grenzwert_lauf
}

# --- zinkel2 ------------------------------------------------------------------------------------------

z2_start() {
  local start
  start=$(e2e_wait_window '^Zinkel$' 20) || no "no start window"
  shot z2_start
  e2e_focus "$start"
  e2e_key F1
  e2e_wait_window '^Hilfe' 10 >/dev/null || no "F1 opened no help window"
  shot z2_hilfe
}

z2_gluecksrad() {
  local win dlg
  win=$(open_window alt+g '^Glücksrad-Simulationen$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 390 280 # "ein/aus": the distribution's curve
  fast "$dlg" 18 340 200 315 271
  shot z2_gluecksrad_dialog
  ok "$dlg" 450 325
  run "$win" Verteilungen
  shot z2_gluecksrad_lauf
  key_figures "$win" z2_gluecksrad_kennzahlen
}

z2_nagelbrett() {
  local win dlg
  win=$(open_window alt+n '^Nagelbrett-Simulation$') || exit 1
  dlg=$(start_values "$win") || exit 1
  e2e_click "$dlg" 187 134 # "10 Stiftreihen"
  e2e_click "$dlg" 17 301  # "Binomialkoeffizienten"
  fast "$dlg" 18 240 20 315 171
  shot z2_nagelbrett_dialog
  ok "$dlg" 541 295
  run "$win" Verteilungen
  shot z2_nagelbrett_lauf
}

# "&Wahrscheinlichkeiten" opens the probability dialog; prints its id.
probabilities() {
  local dlg
  e2e_focus "$1"
  e2e_key alt+w
  dlg=$(e2e_wait_window '^Berechnung von Wahrscheinlichkeiten$' 10) || no "no probability dialog"
  e2e_focus "$dlg"
  echo "$dlg"
}

z2_binomial() {
  local win dlg
  win=$(open_window alt+i '^Binomialverteilung$') || exit 1
  shot z2_binomial
  dlg=$(probabilities "$win") || exit 1
  # R1 "P(H ≤ k)" has the focus; Enter goes on to the bound, Enter to OK, which Space presses.
  e2e_key Return
  e2e_type 20
  shot z2_binomial_dialog
  e2e_key Return
  e2e_key space
  e2e_wait_gone '^Berechnung von Wahrscheinlichkeiten$' 10 || no "the probability dialog did not close"
  shot z2_binomial_ereignis
  # The curve item loses its accelerator on activation: through the menu bar.
  e2e_focus "$win"
  e2e_key alt Right Return
  shot z2_binomial_kurve
}

z2_normal() {
  local win dlg
  win=$(open_window alt+o '^Normalverteilung$') || exit 1
  shot z2_normal
  dlg=$(probabilities "$win") || exit 1
  e2e_type 260 # P( H ≤ 260 ), the first kind
  shot z2_normal_dialog
  e2e_focus "$dlg"
  e2e_key Tab space
  e2e_wait_gone '^Berechnung von Wahrscheinlichkeiten$' 10 || no "the probability dialog did not close"
  shot z2_normal_ereignis
}

z2_uebergang() {
  local win m
  win=$(open_window alt+udiaeresis '^Von der Binomialverteilung zur Normalverteilung$') || exit 1
  # The window never opens maximised: its menu bar lies above a client area of the designed size.
  m=$(menu_height "$win")
  e2e_focus "$win"
  e2e_key alt Right Return # "Verteilungskurve zeichnen"
  shot z2_uebergang_normal
  e2e_click "$win" 623 $((m + 99)) # "My fixiert" in " Verteilung "
  shot z2_uebergang_my
  e2e_click "$win" 623 $((m + 116)) # "My und Sigma fixiert"
  shot z2_uebergang_mysigma
}

# --- running the parts --------------------------------------------------------------------------------

# part PROGRAM FUNCTION: a fresh run of the program for one part, bounded in time; the program is
# ended afterwards. A part that fails or outlasts PART_SECONDS is listed, and the next one follows.
part() {
  local prog="$1" fn="$2" pid watchdog rc app
  echo "  $fn"
  e2e_launch "$BIN/$prog"
  app="$E2E_APP_PID"
  ("$fn") &
  pid=$!
  (
    # Its sleep must not outlive it: it would hold the script's output open.
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    sleep "$PART_SECONDS" &
    nap=$!
    wait "$nap"
    echo "    FAIL: took longer than $PART_SECONDS s" >&2
    kill "$pid" 2>/dev/null
  ) &
  watchdog=$!
  wait "$pid"
  rc=$?
  kill "$watchdog" 2>/dev/null
  wait "$watchdog" 2>/dev/null
  if ! kill -0 "$app" 2>/dev/null; then
    echo "    FAIL: $prog ended during the part" >&2
    rc=1
  fi
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  E2E_APP_PID=""
  if [ "$rc" -ne 0 ]; then
    FAILED+=("$SIZE $fn")
    grep -v '^QStandardPaths' "$E2E_APP_LOG" 2>/dev/null | tail -n 5 | sed 's/^/    | /' >&2
  fi
}

began=$(date +%s)
for SIZE in $SIZES; do
  echo "$SIZE"
  mkdir -p "$OUT/$SIZE" || exit 2
  # Pictures of an earlier run would pass for this one's where a part fails.
  rm -f "$OUT/$SIZE"/z[12]_*.png
  e2e_start_desktop "$SIZE" || { FAILED+=("$SIZE: no X server with a window manager"); e2e_cleanup; continue; }
  # Ü on the keyboard, as on a German one: the transition window's accelerator is Alt+Ü, and a key
  # the keyboard lacks is typed through a keycode remapped for the moment, which a busy program misses.
  xmodmap -e "keycode 34 = udiaeresis Udiaeresis" || FAILED+=("$SIZE: could not put Ü on the keyboard")
  for fn in z1_start z1_wuerfel z1_wuerfel_fehler z1_muenzen z1_gluecksrad z1_urne z1_roulette z1_galtonbrett \
    z1_grenzwert; do
    part zinkel1 "$fn"
  done
  for fn in z2_start z2_gluecksrad z2_nagelbrett z2_binomial z2_normal z2_uebergang; do
    part zinkel2 "$fn"
  done
  e2e_cleanup
done

SHOTS=$(find "$OUT" -name '*.png' -newermt "@$began" | wc -l)
echo "$SHOTS screenshots in $OUT after $(($(date +%s) - began)) s"
if [ "${#FAILED[@]}" -gt 0 ]; then
  echo "${#FAILED[@]} parts failed:" >&2
  printf '  %s\n' "${FAILED[@]}" >&2
  exit 1
fi
echo "all parts done"
