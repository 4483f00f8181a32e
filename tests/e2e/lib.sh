# Shared helpers of the end-to-end scripts: a private X server of a given size, window waits, keys.
# Source it; call e2e_start_x WIDTHxHEIGHT first and e2e_cleanup at the end (a trap does it too).

E2E_XVFB_PID=""
E2E_APP_PID=""

e2e_start_x() {
  local size="$1"
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  export QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR
}

e2e_cleanup() {
  if [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then kill "$E2E_APP_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; wait "$E2E_XVFB_PID" 2>/dev/null || true; fi
  E2E_APP_PID=""
  E2E_XVFB_PID=""
}
trap e2e_cleanup EXIT

# e2e_launch PROGRAM: starts it in the background, PID in E2E_APP_PID.
e2e_launch() {
  "$@" >/tmp/e2e_app_$$.log 2>&1 &
  E2E_APP_PID=$!
}

# e2e_wait_window NAME [SECONDS]: prints the id of the first visible window whose name matches.
e2e_wait_window() {
  local name="$1" secs="${2:-20}" id i
  for i in $(seq 1 $((secs * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window named '$name' appeared" >&2
  return 1
}

# e2e_wait_gone NAME [SECONDS]
e2e_wait_gone() {
  local name="$1" secs="${2:-20}" i
  for i in $(seq 1 $((secs * 10))); do
    [ -z "$(xdotool search --onlyvisible --name "$name" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  echo "window '$name' did not go away" >&2
  return 1
}

# e2e_geometry ID: prints "X Y W H"
e2e_geometry() {
  local out
  out=$(xdotool getwindowgeometry --shell "$1")
  eval "$out"
  echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_wait_exit SECONDS: waits for the program to end and returns its exit status.
e2e_wait_exit() {
  local secs="${1:-10}" i
  for i in $(seq 1 $((secs * 10))); do
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
      wait "$E2E_APP_PID"
      local rc=$?
      E2E_APP_PID=""
      return $rc
    fi
    sleep 0.1
  done
  echo "program did not end" >&2
  return 124
}

e2e_key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

fail() { echo "FAIL: $*" >&2; [ -f /tmp/e2e_app_$$.log ] && tail -n 20 /tmp/e2e_app_$$.log >&2; exit 1; }
