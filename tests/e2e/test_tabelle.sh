#!/usr/bin/env bash
# "&Tabelle als Text" as another program sees it: after a run of zinkel1's dice and of zinkel2's wheel,
# the Speichern menu's third item puts the table on the clipboard, and xclip reads from outside which
# types the clipboard offers and the text itself (tab-separated, header, sum row). "&Zwischenablage"
# before it offers a picture and no text. The program owns the clipboard, so it runs while xclip reads.
# LibreOffice Calc, without a display, then imports the clipboard's HTML and CSV of both tables under a
# German and an English locale (one conversion per locale and type, both tables at once), and every
# count and percentage must arrive there as a number with the window's value.
set -uo pipefail
BIN="$(cd "$1" && pwd)"

. "$(dirname "$0")/lib.sh"

command -v xclip >/dev/null || fail "xclip is not installed (scripts/setup.sh)"
command -v soffice >/dev/null || fail "LibreOffice Calc is not installed (scripts/setup.sh)"
TAB=$'\t'
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"; e2e_cleanup' EXIT

targets() { xclip -selection clipboard -o -t TARGETS 2>/dev/null; }
table_text() { xclip -selection clipboard -o -t text/plain 2>/dev/null; }
has_target() { targets | grep -qx "$1"; }
text_has_line() { table_text | tr -d '\r' | grep -qxF "$1"; }

# run_window WINDOW COUNT: start values with COUNT trials through the dialog (Enter moves from the
# count field to OK, the space bar presses it), then a run that ends when the title is the program's
# again.
run_window() {
  local win="$1" count="$2" dlg title
  e2e_focus "$win"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "start-values dialog did not open"
  e2e_focus "$dlg"
  e2e_key ctrl+a
  e2e_type "$count"
  e2e_key Return space
  e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
  title=$(e2e_icon_name "$win")
  e2e_focus "$win"
  e2e_key alt+i
  e2e_wait_for 15 e2e_title_is_not "$win" "$title" || fail "the run did not start (no title marquee)"
  e2e_wait_for 60 e2e_title_is "$win" "$title" || fail "the run did not end within a minute"
}

# copy_both WINDOW HEADER SUM: "&Zwischenablage" gives a picture only, "&Tabelle als Text" the table.
copy_both() {
  local win="$1" header="$2" sum="$3"
  e2e_focus "$win"
  e2e_key alt+f p z
  e2e_wait_for 10 has_target image/png || fail "no picture on the clipboard after Zwischenablage ($(targets | tr '\n' ' '))"
  has_target text/plain && fail "Zwischenablage put text beside the picture"
  e2e_focus "$win"
  e2e_key alt+f p t
  e2e_wait_for 10 has_target text/csv || fail "no text/csv on the clipboard ($(targets | tr '\n' ' '))"
  has_target text/plain || fail "no text/plain on the clipboard ($(targets | tr '\n' ' '))"
  has_target image/png && fail "the table item left the picture on the clipboard"
  text_has_line "$header" || fail "no header line '$header' in: $(table_text | head -n 3)"
  text_has_line "$sum" || fail "no sum line '$sum' in: $(table_text | tail -n 2)"
  # Every line has the header's four cells.
  [ "$(table_text | awk -F'\t' 'NF != 4' | wc -l)" -eq 0 ] || fail "a line without four cells: $(table_text)"
  xclip -selection clipboard -o -t text/csv 2>/dev/null | tr -d '\r' | grep -qxF "${sum//$TAB/;}" \
    || fail "no sum line in the CSV"
  has_target text/html || fail "no text/html on the clipboard ($(targets | tr '\n' ' '))"
}

# keep NAME: the clipboard's three forms of the table, for the spreadsheet at the end.
keep() {
  table_text >"$OUT/$1.tsv"
  xclip -selection clipboard -o -t text/html >"$OUT/$1.html" 2>/dev/null
  xclip -selection clipboard -o -t text/csv >"$OUT/$1.csv" 2>/dev/null
  [ "$(grep -c '<table' "$OUT/$1.html")" -eq 1 ] || fail "the HTML of $1 has not one table: $(head -c 300 "$OUT/$1.html")"
}

# calc LOCALE INFILTER EXT: LibreOffice Calc, in a profile of its own for the locale, imports every
# kept file of that type and writes what it made of it as flat OpenDocument.
calc() {
  local loc="$1" filter="$2" ext="$3"
  mkdir -p "$OUT/$loc"
  LC_ALL="$loc.UTF-8" LANG="$loc.UTF-8" LANGUAGE="" timeout 120 soffice \
    "-env:UserInstallation=file://$OUT/profil-$loc" --headless --norestore --infilter="$filter" \
    --convert-to fods --outdir "$OUT/$loc/$ext" "$OUT"/*."$ext" >"$OUT/$loc-$ext.log" 2>&1 \
    || fail "LibreOffice did not convert the $ext files ($loc): $(tail -n 3 "$OUT/$loc-$ext.log")"
}

# check LOCALE EXT NAME [zaehler]: the numbers Calc made of NAME's table are the window's.
check() {
  local res="$OUT/$1/$2/$3.fods"
  [ -s "$res" ] || fail "no result of $3.$2 under $1"
  python3 "$(dirname "$0")/calc_zahlen.py" "$OUT/$3.tsv" "$res" ${4:-} >"$OUT/check.txt" \
    || fail "Calc ($1) took the $2 of $3 otherwise: $(head -n 5 "$OUT/check.txt")"
}

e2e_start_desktop 1024x768 || fail "no X server with a window manager"

# zinkel1: the dice, one die, 20 throws.
e2e_launch "$BIN/zinkel1"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel1's start window did not appear"
e2e_focus "$start"
e2e_key alt+w
win=$(e2e_wait_window '^Würfelsimulation$' 10) || fail "dice window did not open"
run_window "$win" 20
copy_both "$win" "Augen${TAB}Anzahl${TAB}Simuliert${TAB}Berechnet" "Summe${TAB}20${TAB}100,00%${TAB}100,00%"
[ "$(table_text | wc -l)" -eq 8 ] || fail "the dice table has not 8 lines: $(table_text)"
keep wuerfel
e2e_focus "$win"
e2e_key alt+f s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
e2e_beenden "$start" 15
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel1 ended with status $rc"

# zinkel2: the wheel with its dialog's angle and spins, 20 trials.
e2e_launch "$BIN/zinkel2"
start=$(e2e_wait_window '^Zinkel$') || fail "zinkel2's start window did not appear"
e2e_focus "$start"
e2e_key alt+g
win=$(e2e_wait_window '^Glücksrad-Simulationen$') || fail "the wheel window did not open"
run_window "$win" 20
copy_both "$win" "Ausfall: k${TAB}H = k${TAB}rel.Häuf. h${TAB}P( H = k )" "Summe${TAB}20${TAB}100,00%${TAB}100,00%"
keep gluecksrad
e2e_focus "$win"
e2e_key alt+f s
start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
e2e_beenden "$start" 20
rc=$?
[ "$rc" -eq 0 ] || fail "zinkel2 ended with status $rc"

# The HTML carries each number's value: numbers in both locales. The CSV is read by the locale: a
# German Calc takes its percentages too, an English one its counts.
for loc in de_DE en_US; do
  calc "$loc" "HTML (StarCalc)" html
  calc "$loc" "Text - txt - csv (StarCalc):59,34,76,1" csv
  for t in wuerfel gluecksrad; do
    check "$loc" html "$t"
    if [ "$loc" = de_DE ]; then check "$loc" csv "$t"; else check "$loc" csv "$t" zaehler; fi
  done
done
e2e_verdict
echo "1 passed, 0 failed"
