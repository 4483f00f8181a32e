#!/usr/bin/env bash
# Worksheet output of the Galton board of zinkel2 (the window with the most drawing surfaces), the way a
# teacher makes it: after a run, "&Drucken" with the print dialog's proposal as it stands (Return) must
# write "Nagelbrett-Simulation.pdf" into the documents folder, a page whose picture poppler's pdfimages
# lists with 300 pixels per inch or more; the save dialog's "&Druckqualität" (Alt+D) must save the whole
# window, frame and all, at four times its pixels. For both the growth of the program's memory is
# measured (the peak against what it held before) and must stay within 400 MB.
set -uo pipefail
BIN="$(cd "$1" && pwd)"

. "$(dirname "$0")/lib.sh"

command -v pdfimages >/dev/null || fail "poppler-utils is not installed (scripts/setup.sh)"
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"; e2e_cleanup' EXIT
mkdir -p "$HOME_DIR/Documents"
export HOME="$HOME_DIR" XDG_CONFIG_HOME="$HOME_DIR/.config"
cd "$HOME_DIR" || fail "no home folder"

# kb NAME: a line of the program's /proc status in kB.
kb() { awk -v n="$1:" '$1 == n { print $2 }' "/proc/$E2E_APP_PID/status"; }
# Forgets the peak so far: the next VmHWM is the peak from now on.
peak_reset() { echo 5 >"/proc/$E2E_APP_PID/clear_refs"; }
LIMIT_KB=$((400 * 1024))

e2e_start_desktop 1024x768 || fail "no X server with a window manager"
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel2's start window did not appear"
e2e_focus "$start"
e2e_key alt+n
win=$(e2e_wait_window '^Nagelbrett-Simulation$') || fail "the Galton board did not open"
e2e_focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$') || fail "no start-values dialog"
e2e_focus "$dlg"
e2e_key ctrl+a
e2e_type 10
e2e_key Tab space
e2e_wait_gone '^Startwerte$' 10 || fail "the dialog did not close on OK"
e2e_run "$win" "Verteilungen" 60 || fail "the run"

# Print: the proposal as it stands.
pdf="$HOME_DIR/Documents/Nagelbrett-Simulation.pdf"
e2e_focus "$win"
e2e_key alt+f d
pd=$(e2e_wait_window '^Drucken$' 10) || fail "no print dialog"
e2e_focus "$pd"
rss=$(kb VmRSS)
peak_reset
e2e_key Return
e2e_wait_file "$pdf" 30 || fail "no $pdf after Drucken: $(ls -R "$HOME_DIR" | head)"
e2e_wait_for 10 e2e_has_focus "$win" || fail "the window did not come back after printing"
druck_kb=$(( $(kb VmHWM) - rss ))
line=$(pdfimages -list "$pdf" | sed -n 3p)
read -r _ _ _ w h _ _ _ _ _ _ _ xppi yppi _ <<<"$line"
[ -n "${yppi:-}" ] || fail "no picture in the PDF: $(pdfimages -list "$pdf")"
[ "$xppi" -ge 300 ] && [ "$yppi" -ge 300 ] || fail "the print has only $xppi × $yppi ppi: $line"
[ $((w % 792)) -eq 0 ] || fail "the printed picture is not whole device pixels of the window: $line"
[ "$druck_kb" -lt "$LIMIT_KB" ] || fail "printing took $druck_kb kB more memory"

# Picture in print quality, whole window.
e2e_focus "$win"
e2e_key alt+f p j
sd=$(e2e_wait_window '^Speichern unter$' 10) || fail "no save dialog"
e2e_focus "$sd"
e2e_key alt+d alt+n ctrl+a
e2e_type "arbeitsblatt"
rss=$(kb VmRSS)
peak_reset
e2e_key Return
e2e_wait_file "$HOME_DIR/arbeitsblatt.jpg" 30 || fail "no arbeitsblatt.jpg: $(ls "$HOME_DIR")"
e2e_wait_for 10 e2e_has_focus "$win" || fail "the window did not come back after saving"
bild_kb=$(( $(kb VmHWM) - rss ))
read -r _ _ ow oh < <(e2e_outer_geometry "$win") || fail "no geometry of the window"
size=$(identify -format '%w %h' "$HOME_DIR/arbeitsblatt.jpg")
[ "$size" = "$((ow * 4)) $((oh * 4))" ] || fail "the picture in print quality is $size, not 4 × $ow × $oh"
[ "$bild_kb" -lt "$LIMIT_KB" ] || fail "the picture in print quality took $bild_kb kB more memory"
echo "memory growth: print $((druck_kb / 1024)) MB, picture in print quality ($size) $((bild_kb / 1024)) MB"

e2e_focus "$win"
e2e_key alt+f s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
e2e_beenden "$start" 20
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel2 ended with status $rc"
echo "1 passed, 0 failed"
