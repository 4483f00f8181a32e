# The screen reader as a pupil hears it: Orca in a private D-Bus session with the accessibility bus,
# speaking through a speech-dispatcher of our own whose log records every text it is asked to say.
# Source after lib.sh. A test calls orca_desktop first (the desktop, then orca_start, which starts the
# buses, the speech server and Orca); orca_said TEXT and orca_wait_said SECONDS TEXT look at what was
# spoken since orca_mark; orca_stop ends it (the EXIT trap calls it too).

ORCA_WORK=""
ORCA_BUS_PID=""
ORCA_A11Y_PID=""
ORCA_SPD_PID=""
ORCA_PID=""
ORCA_MARK=0
ORCA_HIER="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

orca_stop() {
  local p
  for p in "$ORCA_PID" "$ORCA_SPD_PID" "$ORCA_A11Y_PID" "$ORCA_BUS_PID"; do
    [ -n "$p" ] || continue
    kill "$p" 2>/dev/null
    # A screen reader waiting on a hung speech server does not end on TERM.
    e2e_wait_for 3 _orca_gone "$p" || kill -9 "$p" 2>/dev/null
    wait "$p" 2>/dev/null
  done
  ORCA_PID="" ORCA_SPD_PID="" ORCA_A11Y_PID="" ORCA_BUS_PID=""
  # ORCA_KEEP=1 keeps the logs of the speech server and of Orca for a look afterwards.
  if [ -n "$ORCA_WORK" ]; then
    if [ "${ORCA_KEEP:-0}" = 1 ]; then echo "Orca's logs: $ORCA_WORK" >&2; else rm -rf "$ORCA_WORK"; fi
  fi
  ORCA_WORK=""
}

_orca_gone() { ! kill -0 "$1" 2>/dev/null; }
_orca_bus_da() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:"$1" 2>/dev/null | grep -q 'boolean true'
}

# orca_check: whether everything the screen reader needs is installed (scripts/setup.sh installs it).
orca_check() {
  local l
  ORCA_LAUNCHER=""
  for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && ORCA_LAUNCHER="$l" && break
  done
  [ -n "$ORCA_LAUNCHER" ] || { echo "no at-spi-bus-launcher" >&2; return 1; }
  for l in orca speech-dispatcher dbus-daemon espeak-ng; do
    command -v "$l" >/dev/null || { echo "no $l (scripts/setup.sh installs it)" >&2; return 1; }
  done
}

# orca_start: a D-Bus session and an accessibility bus of our own, speech-dispatcher on it with its
# log in our folder, and Orca with preferences of its own; returns once Orca has spoken its greeting.
# The programs started afterwards talk to this bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
orca_start() {
  orca_check || return 1
  ORCA_WORK=$(mktemp -d)
  mkdir -m 700 "$ORCA_WORK/laufzeit"
  mkdir -p "$ORCA_WORK/spd" "$ORCA_WORK/log" "$ORCA_WORK/orca" "$ORCA_WORK/home"
  export XDG_RUNTIME_DIR="$ORCA_WORK/laufzeit" HOME="$ORCA_WORK/home" XDG_CONFIG_HOME="$ORCA_WORK/home/.config"
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$ORCA_WORK/adresse" 4>"$ORCA_WORK/pid" || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$ORCA_WORK/adresse")
  ORCA_BUS_PID=$(head -n1 "$ORCA_WORK/pid")
  export DBUS_SESSION_BUS_ADDRESS
  "$ORCA_LAUNCHER" --launch-immediately >"$ORCA_WORK/a11y.log" 2>&1 &
  ORCA_A11Y_PID=$!
  e2e_wait_for 10 _orca_bus_da org.a11y.Bus || { echo "no accessibility bus: $(cat "$ORCA_WORK/a11y.log")" >&2; return 1; }
  # Level 5 logs every text a client asks to be said. The sound goes to libao's null device: no sound
  # card is needed, and nothing waits for one.
  echo "default_driver=null" >"$HOME/.libao"
  cat >"$ORCA_WORK/spd/speechd.conf" <<CONF
LogLevel 5
LogDir "$ORCA_WORK/log"
AudioOutputMethod "libao"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
  speech-dispatcher -s -t 0 -C "$ORCA_WORK/spd" >"$ORCA_WORK/spd.out" 2>&1 &
  ORCA_SPD_PID=$!
  e2e_wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    || { echo "speech-dispatcher did not start: $(tail -n 5 "$ORCA_WORK/spd.out")" >&2; return 1; }
  # Key echo off: the test hears what the programs say, not the keys it presses.
  cat >"$ORCA_WORK/orca/user-settings.conf" <<'CONF'
{"general": {"enableKeyEcho": false, "enableEchoByCharacter": false, "enableEchoByWord": false,
             "enableTutorialMessages": false, "activeProfile": ["Default", "default"],
             "startingProfile": ["Default", "default"]},
 "keybindings": {}, "pronunciations": {},
 "profiles": {"default": {"profile": ["Default", "default"]}}}
CONF
  /usr/bin/python3 "$ORCA_HIER/orca_starten.py" -u "$ORCA_WORK/orca" ${ORCA_DEBUG:+--debug-file "$ORCA_WORK/orca.debug"} >"$ORCA_WORK/orca.out" 2>&1 &
  ORCA_PID=$!
  e2e_wait_for 30 orca_said_ever "Screen reader on" \
    || { echo "Orca did not speak: $(tail -n 5 "$ORCA_WORK/orca.out")" >&2; return 1; }
  orca_mark
}

# orca_desktop [XMODMAP_EXPRESSION...]: what every screen-reader test runs on, or the test fails: a
# private 1024 × 768 desktop with a window manager, the programs' accessibility on, the keyboard
# changed by the expressions (before Orca starts, which then sees the keyboard as it stays), and Orca
# listening. Everything is ended when the test exits.
orca_desktop() {
  local ausdruck
  trap 'e2e_cleanup; orca_stop' EXIT
  orca_check || fail "the screen reader is not installed (scripts/setup.sh installs it)"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  e2e_start_desktop 1024x768 || fail "no X server with a window manager"
  for ausdruck in "$@"; do
    xmodmap -e "$ausdruck" || fail "could not change the keyboard: $ausdruck"
  done
  orca_start || fail "Orca did not start"
}

# orca_spoken: every utterance so far, one a line, as speech-dispatcher was asked to say it (its
# speech markup taken out).
orca_spoken() {
  grep -a 'DATA:|<speak>' "$ORCA_WORK/log/speech-dispatcher.log" 2>/dev/null \
    | sed -e 's/\r$//' -e 's/.*DATA:|//' -e 's/<[^>]*>//g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&quot;/"/g' \
          -e "s/&apos;/'/g" -e 's/&amp;/\&/g'
}
orca_said_ever() { orca_spoken | grep -qF -- "$1"; }
# orca_mark: what is said from now on is what orca_said and orca_since look at.
orca_mark() { ORCA_MARK=$(orca_spoken | wc -l); }
orca_since() { orca_spoken | tail -n +$((ORCA_MARK + 1)); }
# orca_said TEXT: whether an utterance since the mark contains TEXT.
orca_said() { orca_since | grep -qF -- "$1"; }
orca_said_line() { orca_since | grep -qxF -- "$1"; }
# orca_wait_said SECONDS TEXT
orca_wait_said() { e2e_wait_for "$1" orca_said "$2"; }
# orca_expect SECONDS TEXT WHAT: waits for TEXT; a problem about WHAT if it is not heard.
orca_expect() {
  orca_wait_said "$1" "$2" && return 0
  e2e_problem "$3: '$2' not heard; heard: $(orca_since | tail -n 8 | tr '\n' '|')"
  return 1
}
# orca_heard_count TEXT: how many utterances since the mark contain TEXT.
orca_heard_count() { orca_since | grep -cF -- "$1"; }

# orca_settle [SECONDS]: waits until the screen reader has said nothing new for a second (at most
# SECONDS, 10 by default). A loaded machine lets Orca fall behind the keys; a key pressed while it still
# presents the last window is spoken and then cut off by that window's speech.
orca_settle() {
  local bis=$((SECONDS + ${1:-10})) vorher=-1 jetzt ruhig=0
  while [ "$SECONDS" -lt "$bis" ]; do
    jetzt=$(orca_spoken | wc -l)
    if [ "$jetzt" = "$vorher" ]; then ruhig=$((ruhig + 1)); else ruhig=0; fi
    [ "$ruhig" -ge 5 ] && return 0
    vorher=$jetzt
    sleep 0.2
  done
  return 0
}

# orca_review_find TEXT [LINES]: Orca's flat review from the top of the window, line by line (the
# keypad with Num Lock off, as Orca's desktop layout has it), until a line with TEXT is heard. Once it
# has returned, orca_since holds everything the review said.
orca_review_find() {
  local text="$1" zeilen="${2:-20}" start versuch _
  orca_settle
  start=$(orca_spoken | wc -l)
  # The top line; pressed again when a busy screen reader let the first press go unsaid.
  for versuch in 1 2; do
    ORCA_MARK=$(orca_spoken | wc -l)
    e2e_key KP_Home
    e2e_wait_for 5 _orca_new && break
  done
  _orca_review_gefunden "$start" "$text" && return 0
  for _ in $(seq 1 "$zeilen"); do
    ORCA_MARK=$(orca_spoken | wc -l)
    e2e_key KP_Page_Up
    # Each key speaks one line; an empty line says nothing.
    e2e_wait_for 3 _orca_new
    _orca_review_gefunden "$start" "$text" && return 0
  done
  ORCA_MARK=$start
  return 1
}
_orca_review_gefunden() {
  ORCA_MARK=$1
  orca_said "$2"
}
_orca_new() { [ -n "$(orca_since)" ]; }
