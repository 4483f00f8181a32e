#!/usr/bin/env bash
# One Startzahl, one run, as a teacher hands it out: zinkel1 started twice with "--startzahl 42" gives
# the same "Tabelle als Text" for the same dice run (read from outside with xclip), and the table
# names its Startzahl. The Versuchsliste goes through the real save dialog into a CSV file with one
# row per trial. "Start&zahl …" changes the Startzahl by keyboard (the window's caption shows it), and
# a bad "--startzahl" ends the program with a German message and status 2.
set -uo pipefail
BIN="$(cd "$1" && pwd)"

. "$(dirname "$0")/lib.sh"

command -v xclip >/dev/null || fail "xclip is not installed (scripts/setup.sh)"
WORK=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$WORK"' EXIT
cd "$WORK" || fail "no work folder"
TAB=$'\t'

table_text() { xclip -selection clipboard -o -t text/plain 2>/dev/null | tr -d '\r'; }
table_has_sum() { table_text | grep -q "^Summe${TAB}"; }

# A bad value: no window, a German message, status 2.
"$BIN/zinkel1" --startzahl 12x >"$WORK/bad.log" 2>&1
rc=$?
[ "$rc" -eq 2 ] || fail "--startzahl 12x ended with status $rc, not 2"
grep -q 'ist keine Startzahl' "$WORK/bad.log" || fail "no German message for --startzahl 12x: $(cat "$WORK/bad.log")"

e2e_start_desktop 1024x768 || fail "no X server with a window manager"

# dice_run NAME: zinkel1 with --startzahl 42, the dice with one die, 30 throws, "Tabelle
# als Text" into NAME.txt; the window stays open for more (its id in $win).
dice_run() {
  local name="$1" dlg
  e2e_launch "$BIN/zinkel1" --startzahl 42
  start=$(e2e_wait_window '^Zinkel$') || fail "zinkel1's start window did not appear"
  e2e_focus "$start"
  e2e_key alt+w
  win=$(e2e_wait_window '^Würfelsimulation – Startzahl 42$' 10) || fail "the dice window does not name its Startzahl"
  e2e_focus "$win"
  e2e_key alt+s
  dlg=$(e2e_wait_window '^Startwerte$' 10) || fail "start-values dialog did not open"
  e2e_focus "$dlg"
  e2e_key ctrl+a
  e2e_type 30
  # Enter moves from the count field to OK, the space bar presses it.
  e2e_key Return space
  e2e_wait_gone '^Startwerte$' 10 || fail "OK did not close the start-values dialog"
  e2e_run "$win" "Glücksspiele" 60 || fail "the dice run"
  xclip -selection clipboard -i </dev/null
  e2e_focus "$win"
  e2e_key alt+f p t
  e2e_wait_for 10 table_has_sum || fail "no table on the clipboard"
  table_text >"$WORK/$name.txt"
}

quit() {
  e2e_focus "$win"
  e2e_key alt+f s
  start=$(e2e_wait_window '^Zinkel$' 10) || fail "the start window did not come back"
  e2e_beenden "$start" 15
  local rc=$?
  [ "$rc" -eq 0 ] || fail "zinkel1 ended with status $rc"
}

dice_run erster
quit
dice_run zweiter
cmp -s "$WORK/erster.txt" "$WORK/zweiter.txt" ||
  fail "two starts with --startzahl 42 gave two tables: $(diff "$WORK/erster.txt" "$WORK/zweiter.txt")"
[ "$(tail -n 1 "$WORK/erster.txt")" = "Startzahl${TAB}42" ] || fail "the table does not name its Startzahl: $(tail -n 2 "$WORK/erster.txt")"
grep -q "^Summe${TAB}30${TAB}" "$WORK/erster.txt" || fail "no sum of 30 in: $(cat "$WORK/erster.txt")"

# "&Versuchsliste …" through the save dialog: a typed name without ending gets ".csv".
e2e_focus "$win"
e2e_key alt+f p v
save=$(e2e_wait_window '^Speichern unter$' 10) || fail "the save dialog did not open"
e2e_focus "$save"
e2e_key ctrl+a
e2e_type "$WORK/klasse7a"
e2e_key Return
e2e_wait_gone '^Speichern unter$' 10 || fail "the save dialog did not close"
e2e_wait_file "$WORK/klasse7a.csv" 10 || fail "no Versuchsliste written ($(ls "$WORK"))"
csv=$(tr -d '\r' <"$WORK/klasse7a.csv")
# UTF-8 with its byte-order mark, which a spreadsheet on Windows needs to read the umlauts.
[ "$(head -n 1 <<<"$csv")" = $'\xEF\xBB\xBF'"Versuch;Augen;Startzahl" ] || fail "header: $(head -n 1 <<<"$csv" | od -c | head -2)"
[ "$(wc -l <<<"$csv")" -eq 31 ] || fail "not 30 trials in the list: $(wc -l <<<"$csv") lines"
[ "$(grep -c '^[0-9]*;[1-6];42$' <<<"$csv")" -eq 30 ] || fail "rows not as 'trial;face;42': $(head -n 4 <<<"$csv")"
# The faces of the list are the table's counts.
for face in 1 2 3 4 5 6; do
  listed=$(grep -c "^[0-9]*;$face;42$" <<<"$csv")
  counted=$(awk -F'\t' -v f="$face" '$1 == f { print $2 }' "$WORK/erster.txt")
  [ "$listed" = "$counted" ] || fail "face $face: $listed in the list, $counted in the table"
done

# "Start&zahl …" by keyboard: 7 typed over the 42, Enter; the caption follows.
e2e_focus "$win"
e2e_key alt+f z
dlg=$(e2e_wait_window '^Startzahl$' 10) || fail "the Startzahl dialog did not open"
e2e_focus "$dlg"
e2e_key ctrl+a
e2e_type 7
e2e_key Return
e2e_wait_gone '^Startzahl$' 10 || fail "Enter did not close the Startzahl dialog"
e2e_wait_for 10 e2e_shown '^Würfelsimulation – Startzahl 7$' || fail "the caption does not show the new Startzahl"

quit
e2e_verdict
echo "1 passed, 0 failed"
