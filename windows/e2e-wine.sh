#!/usr/bin/env bash
# The Windows version end to end under Wine, on a private X server with a window manager, driven by
# real key presses (xdotool), as a teacher and an administrator use it:
#   1. zinkel1.exe from the folder of the zip: the start window, the dice window, a run ended with
#      ESC, the picture saved as a JPEG file (the window with the caption bar Wine draws as Windows
#      does), "Drucken" without a printer answered with a message, "Drucken" through a printer that
#      writes into a file (checked with poppler), the window closed, the program ended with Alt+B.
#   2. The installer run silently (/S): the programs and the Start menu entries are there; zinkel2.exe
#      started from the installed folder and ended; the uninstaller run silently leaves nothing.
#
#   e2e-wine.sh BUILD_WINDOWS_FOLDER      (build/windows: Zinkel/, zinkel-*-setup.exe)
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
OUT="$(cd "$1" && pwd)"
. "$HERE/../tests/e2e/lib.sh"

WORK=$(mktemp -d)
KEEP=${ZINKEL_E2E_KEEP:-}
export WINEPREFIX="$WORK/prefix"
cleanup() {
  e2e_cleanup
  WINEPREFIX="$WORK/prefix" wineserver -k 2>/dev/null
  [ -n "$KEEP" ] && cp "$WORK"/*.jpg "$WORK"/*.pdf "$KEEP"/ 2>/dev/null; rm -rf "$WORK"
}
trap cleanup EXIT
wine_run() { "$HERE/wine-run.sh" --prefix "$WINEPREFIX" "$@"; }
# A Unix path as the Windows programs see it (Wine's drive Z: is the root).
win_path() { local p=${1//\//\\}; echo "Z:$p"; }

cd "$WORK" || fail "no work folder"
e2e_start_desktop 1024x768 || fail "no X server with a window manager"
# The programs choose Qt's windows platform themselves (lib.sh names X11's for the Linux programs).
unset QT_QPA_PLATFORM
wine_run --setup || fail "no Wine prefix"
# The Wine server stays up for the whole run: each program starts quicker.
wineserver -p 60

# --- 1. The program from the unpacked zip -------------------------------------------------------------
e2e_launch "$HERE/wine-run.sh" --prefix "$WINEPREFIX" "$OUT/Zinkel/zinkel1.exe"
start=$(e2e_wait_window '^Zinkel$' 60) || fail "the start window of zinkel1.exe did not appear"
e2e_focus "$start"
e2e_key alt+w
win=$(e2e_wait_window '^Würfelsimulation$' 20) || fail "the dice window did not open"

# Start values: 10000 trials at 100 ms each would take a quarter of an hour; ESC must end the run.
e2e_focus "$win"
e2e_key alt+s
dlg=$(e2e_wait_window '^Startwerte$' 20) || fail "the start-values dialog did not open"
e2e_focus "$dlg"
e2e_key ctrl+a
e2e_type 10000
e2e_key Return space
e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
e2e_focus "$win"
before=$(e2e_picture "$win")
e2e_key alt+i
e2e_wait_changed "$win" "$before" 20 || fail "the run did not start (the window did not change)"
sleep 1
e2e_key Escape
e2e_wait_still "$win" 10 || fail "the window still changes after ESC: the run goes on"

# The menu is back after the run: "&Formular" > "S&peichern" > "&JPG-Datei" opens the save dialog.
e2e_key alt+f
e2e_key p
e2e_key j
save=$(e2e_wait_window '^Speichern unter$' 20) || fail "the save dialog did not open (did ESC end the run?)"
e2e_focus "$save"
e2e_key ctrl+a
e2e_type "$(win_path "$WORK/wuerfelbild")"
e2e_key Return
e2e_wait_gone '^Speichern unter$' 10 || fail "the save dialog did not close"
e2e_wait_file "$WORK/wuerfelbild.jpg" 20 || fail "no JPEG file written ($(ls "$WORK"))"
read -r fmt fw fh < <(identify -format '%m %w %h\n' "$WORK/wuerfelbild.jpg" 2>/dev/null | head -n1)
read -r _ _ ww wh < <(e2e_geometry "$win")
[ "$fmt" = JPEG ] || fail "the file is no JPEG picture ($fmt)"
# The picture is the whole window as Wine draws it: wider than the 792-pixel client area by the
# border, higher than client and menu by the caption bar.
[ "$fw" -ge 792 ] && [ "$fh" -gt 590 ] || fail "the picture (${fw}x${fh}) lacks the caption bar"
[ "$fw" = "$ww" ] && [ "$fh" = "$wh" ] || e2e_problem "picture ${fw}x${fh}, window ${ww}x${wh}"

# The caption bar does not drag the window: a drag on it leaves the window where it was.
read -r x0 y0 _ _ < <(e2e_geometry "$win")
xdotool mousemove --window "$win" 300 10 mousedown 1 mousemove_relative --sync 80 60 mouseup 1
sleep 0.5
read -r x1 y1 _ _ < <(e2e_geometry "$win")
[ "$x0,$y0" = "$x1,$y1" ] || e2e_problem "the caption bar dragged the window from $x0,$y0 to $x1,$y1"

# "&Drucken" in a Wine prefix without a printer: Windows' print dialog would end at once unseen; the
# program says why, and the window stays usable.
if [ -z "$(wine_run reg query 'HKLM\System\CurrentControlSet\Control\Print\Printers' 2>/dev/null | grep -i '^HKEY.*\\Printers\\')" ]; then
  e2e_focus "$win"
  e2e_key alt+f
  e2e_key d
  box=$(e2e_wait_window '^Fehler$' 20) || fail "Drucken without a printer showed no message"
  e2e_focus "$box"
  e2e_key Return
  e2e_wait_gone '^Fehler$' 10 || fail "the message did not close"
else
  echo "the Wine prefix has a printer: Drucken without one not checked" >&2
fi

# "&Drucken" through a printer: Wine's PostScript driver on a port that is a file; the page goes
# through Windows' print dialog and the printer as on a school PC, then to PDF (ghostscript) and to
# poppler, the reader of the print: one A4 page with the window's picture at 300 ppi or more, made
# of whole device pixels of the 792-pixel client area (Wine's driver may cut it into strips).
x86_64-w64-mingw32-gcc-posix -municode -O2 -o "$WORK/FilePrinter.exe" "$HERE/FilePrinter.c" -lwinspool ||
  fail "FilePrinter.exe did not build"
ps=$WORK/druck.ps
wine_run "$WORK/FilePrinter.exe" "Zinkel-Datei" "$(win_path "$HERE/FilePrinter.ppd")" "$(win_path "$ps")" ||
  fail "no file printer in the Wine prefix"
e2e_focus "$win"
e2e_key alt+f
e2e_key d
pd=$(e2e_wait_window '^(Drucken|Print)$' 20) || fail "Drucken with a printer showed no print dialog"
e2e_focus "$pd"
e2e_key Return
e2e_wait_gone '^(Drucken|Print)$' 10 || fail "OK did not close the print dialog"
e2e_wait_file "$ps" 30 || fail "nothing printed ($(ls "$WORK"))"
e2e_wait_for 10 e2e_has_focus "$win" || fail "the window did not come back after printing"
e2e_shown '^Fehler$' && fail "printing reported an error"
ps2pdf "$ps" "$WORK/druck.pdf" || fail "the print is no PostScript ghostscript reads"
pages=$(pdfinfo "$WORK/druck.pdf" | sed -n 's/^Pages: *//p')
size=$(pdfinfo "$WORK/druck.pdf" | sed -n 's/^Page size: *//p')
[ "$pages" = 1 ] || fail "the print has $pages pages, not one"
[ "$size" = "595 x 842 pts (A4)" ] || fail "the page is not the printer's A4 portrait: $size"
strips=$(pdfimages -list "$WORK/druck.pdf" | sed -n '3,$p')
[ -n "$strips" ] || fail "no picture in the print"
read -r breite hoehen ppi < <(awk '{ w += $4; h[$5] = 1; if (min == "" || $13 < min) min = $13; if ($14 < min) min = $14 }
  END { n = 0; for (k in h) n++; print w, n, min }' <<<"$strips")
[ "$hoehen" = 1 ] || fail "the strips of the picture differ in height: $strips"
[ "$ppi" -ge 300 ] || fail "the print has only $ppi ppi: $strips"
[ $((breite % 792)) -eq 0 ] || fail "the printed picture ($breite pixels wide) is not whole device pixels of the window: $strips"

e2e_focus "$win"
e2e_key alt+f
e2e_key s
e2e_wait_gone '^Würfelsimulation$' 20 || fail "the dice window did not close"
start=$(e2e_wait_window '^Zinkel$' 20) || fail "the start window did not come back"
# Alt+B ("&Beenden"; shared with "Galton&brett", so Return runs it).
e2e_beenden "$start" 30
rc=$?
[ "$rc" -eq 0 ] || fail "exit status $rc after Alt+B"

# --- 2. Installer and uninstaller, silent ----------------------------------------------------------------
setup=$(ls "$OUT"/zinkel-*-setup.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || fail "no installer in $OUT"
wine_run "$setup" /S || fail "the silent installation failed"
drive="$WINEPREFIX/drive_c"
inst="$drive/Program Files/Zinkel"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zinkel"
for f in zinkel1.exe zinkel2.exe Zinkel1.hlp Zinkel2.hlp Qt6Core.dll plugins/platforms/qwindows.dll \
         translations/qtbase_de.qm Deinstallieren.exe; do
  [ -f "$inst/$f" ] || fail "not installed: $f"
done
for t in "Zinkel – Glücksspiele" "Zinkel – Verteilungen"; do
  [ -f "$menu/$t.lnk" ] || fail "no Start menu entry '$t'"
  [ -f "$menu/Projektor/$t (Projektor, passend zum Bildschirm).lnk" ] || fail "no projector entry for '$t'"
done
wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zinkel' /v DisplayName \
  >/dev/null 2>&1 || fail "no entry under the installed programs"

e2e_launch "$HERE/wine-run.sh" --prefix "$WINEPREFIX" "C:\\Program Files\\Zinkel\\zinkel2.exe"
start2=$(e2e_wait_window '^Zinkel$' 60) || fail "zinkel2.exe did not start from the installed folder"
e2e_beenden "$start2" 30 || fail "zinkel2.exe did not end with Alt+B"

wine_run "C:\\Program Files\\Zinkel\\Deinstallieren.exe" /S || fail "the silent uninstallation failed"
# The uninstaller goes on from a copy of itself once the one started has ended.
e2e_wait_for 60 test ! -e "$inst/Deinstallieren.exe"
sleep 1
[ ! -e "$inst" ] || fail "left behind in the program folder: $(cd "$inst" && find . | head)"
[ ! -e "$menu" ] || fail "left behind in the Start menu: $(cd "$menu" && find . | head)"
if wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zinkel' >/dev/null 2>&1; then
  fail "the uninstall entry is still there"
fi

e2e_verdict
echo "1 passed, 0 failed"
