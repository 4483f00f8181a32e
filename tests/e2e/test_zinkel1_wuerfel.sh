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

WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT

cd "$WORK" || fail "no work folder"
e2e_start_desktop 1024x768 || fail "no X server with a window manager"
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "start window did not appear"

# "&Würfel" opens the dice window; the start window goes away meanwhile.
e2e_focus "$start"
e2e_key alt+w
win=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "dice window did not open"
e2e_wait_gone '^Zinkel$' 10 || fail "start window stayed open beside the dice window"

# "&Startwerte": 20 trials at the window's 100 ms per trial. Enter moves from the count field to OK,
# the space bar presses it.
e2e_focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "start-values dialog did not open"
e2e_focus "$dlg"
e2e_key ctrl+a
e2e_type 20
e2e_key Return space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"

# "S&imulation": the title marquee turns while the run goes on and stops with the run.
title=$(e2e_icon_name "$win")
[ "$title" = "Glücksspiele" ] || fail "program title before the run: '$title'"
e2e_focus "$win"
e2e_key alt+i
e2e_wait_for 15 e2e_title_is_not "$win" "Glücksspiele" || fail "the run did not start (no title marquee)"
running=$(e2e_icon_name "$win")
marquee=" Würfelsimulation "
[ "${#running}" -eq "${#marquee}" ] && [[ "$marquee$marquee" == *"$running"* ]] \
  || fail "the title during the run is no turn of '$marquee': '$running'"
e2e_wait_for 60 e2e_title_is "$win" "Glücksspiele" || fail "the run did not end within a minute (title '$(e2e_icon_name "$win")')"

# "&Formular" > "S&peichern" > "&JPG-Datei": the save dialog, a name typed, Return.
e2e_focus "$win"
e2e_key alt+f
e2e_key p
e2e_key j
save=$(e2e_wait_window '^Speichern unter$' 10) || fail "save dialog did not open"
e2e_focus "$save"
e2e_key ctrl+a
e2e_type "$WORK/wuerfelbild.png"
e2e_key Return
e2e_wait_gone '^Speichern unter$' 10 || fail "the save dialog did not close"
e2e_wait_file "$WORK/wuerfelbild.jpg" 10 || fail "no JPEG file written ($(ls "$WORK"))"
[ ! -e "$WORK/wuerfelbild.png" ] || fail "the picture was saved under the typed .png name"
read -r fmt fw fh < <(identify -format '%m %w %h\n' "$WORK/wuerfelbild.jpg" 2>/dev/null | head -n1)
read -r _ _ ww wh < <(e2e_outer_geometry "$win") || fail "no frame extents on the dice window"
[ "$fmt" = JPEG ] || fail "the file is no JPEG picture ($fmt)"
[ "$fw" = "$ww" ] && [ "$fh" = "$wh" ] || e2e_problem "picture ${fw}x${fh}, window with its frame ${ww}x${wh}"

# "&Formular" > "&Schließen": the start window comes back.
e2e_focus "$win"
e2e_key alt+f
e2e_key s
e2e_wait_gone '^Würfelsimulation$' 10 || fail "the dice window did not close"
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"

e2e_beenden "$start" 15
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Beenden"
e2e_verdict
echo "1 passed, 0 failed"
