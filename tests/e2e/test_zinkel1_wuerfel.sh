#!/usr/bin/env bash
# The dice window from start to end as a user works it with the keyboard, on a desktop with a window
# manager: open it from the start window, give start values in the dialog, run, save the picture as a
# JPEG file through the save dialog (the picture is the window as framed, caption bar and border
# included), close the window, end the program with "&Beenden".
#
# The save dialog is Qt's own file dialog: the script replaces the proposed name by a full path and
# presses Return. The path ends in a fresh, empty folder, so the dialog's completer has nothing to
# offer for the last part and no popup is open to take the Return.
set -uo pipefail
BIN="$(cd "$1" && pwd)"

. "$(dirname "$0")/lib.sh"
# xdotool and xprop give window names in the encoding of the locale; the names here are UTF-8.
export LC_ALL=C.UTF-8
# The sanitizer build reports a leak inside the desktop bus library at exit; it is not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

icon_name() { e2e_icon_name "$1"; }
title_is() { [ "$(icon_name "$1")" = "$2" ]; }
title_is_not() { [ "$(icon_name "$1")" != "$2" ]; }

# wait_for SECONDS COMMAND...: polls the command every 0.1 s until it succeeds.
wait_for() {
  local secs="$1" i
  shift
  for i in $(seq 1 $((secs * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

focus() { e2e_focus "$1"; }

cd "$WORK" || fail "no work folder"
e2e_start_desktop 1024x768 || fail "no X server with a window manager"
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"
sleep 0.5

# "&Würfel" opens the dice window; the start window goes away meanwhile.
focus "$start"
e2e_key alt+w
win=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "dice window did not open"
e2e_wait_gone '^Zinkel$' 10 || fail "start window stayed open beside the dice window"

# "&Startwerte": 20 trials at the window's 100 ms per trial. Enter moves from the count field to OK,
# the space bar presses it.
focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "start-values dialog did not open"
focus "$dlg"
e2e_key ctrl+a
xdotool type --delay 60 20
sleep 0.3
e2e_key Return
e2e_key space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"

# "S&imulation": the title marquee turns while the run goes on and stops with the run.
title=$(icon_name "$win")
[ "$title" = "Glücksspiele" ] || fail "program title before the run: '$title'"
focus "$win"
e2e_key alt+i
wait_for 15 title_is_not "$win" "Glücksspiele" || fail "the run did not start (no title marquee)"
running=$(icon_name "$win")
marquee=" Würfelsimulation "
[ "${#running}" -eq "${#marquee}" ] && [[ "$marquee$marquee" == *"$running"* ]] \
  || fail "the title during the run is no turn of '$marquee': '$running'"
wait_for 60 title_is "$win" "Glücksspiele" || fail "the run did not end within a minute (title '$(icon_name "$win")')"
sleep 0.5

# "&Formular" > "S&peichern" > "&JPG-Datei": the save dialog, a name typed, Return.
focus "$win"
e2e_key alt+f
e2e_key p
e2e_key j
save=$(e2e_wait_window '^Speichern unter$' 10) || fail "save dialog did not open"
sleep 0.5
focus "$save"
e2e_key ctrl+a
xdotool type --delay 40 "$WORK/wuerfelbild.png"
sleep 0.3
e2e_key Return
e2e_wait_gone '^Speichern unter$' 10 || fail "the save dialog did not close"
wait_for 10 test -s "$WORK/wuerfelbild.jpg" || fail "no JPEG file written ($(ls "$WORK"))"
[ ! -e "$WORK/wuerfelbild.png" ] || fail "the picture was saved under the typed .png name"
read -r fmt fw fh < <(identify -format '%m %w %h\n' "$WORK/wuerfelbild.jpg" 2>/dev/null | head -n1)
read -r _ _ ww wh < <(e2e_outer_geometry "$win") || fail "no frame extents on the dice window"
[ "$fmt" = JPEG ] || fail "the file is no JPEG picture ($fmt)"
[ "$fw" = "$ww" ] && [ "$fh" = "$wh" ] || e2e_problem "picture ${fw}x${fh}, window with its frame ${ww}x${wh}"

# "&Formular" > "&Schließen": the start window comes back.
focus "$win"
e2e_key alt+f
e2e_key s
e2e_wait_gone '^Würfelsimulation$' 10 || fail "the dice window did not close"
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
sleep 0.3

e2e_beenden "$start" 15
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
e2e_verdict
echo "1 passed, 0 failed"
