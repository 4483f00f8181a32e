#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, in a Wine prefix of the build's own that is made
# on first use: Liberation Sans stands in for Arial (a school PC has Arial; the tests measure it),
# Wine draws caption bars and borders itself as Windows does (so the caption's hit test and the
# capture of the whole window are Windows' own), and Wine leaves no menu entries or file
# associations on the desktop of the machine.
#
#   wine-run.sh [--prefix DIR] [--path DIR:DIR...] PROGRAM.exe [ARGS...]
#   wine-run.sh [--prefix DIR] --setup        only make the prefix
set -euo pipefail
prefix=${WINEPREFIX:-}
path=
setup_only=
while [ $# -gt 0 ]; do
  case $1 in
    --prefix) prefix=$2; shift 2 ;;
    --path) path=$2; shift 2 ;;
    --setup) setup_only=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ -n "$prefix" ] || { echo "wine-run.sh: no Wine prefix (--prefix or WINEPREFIX)" >&2; exit 2; }
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export WINEARCH=win64
# Wine hands the variables of Qt (QT_...) to its programs only under the name WINEQT_...
for v in $(compgen -e); do
  case $v in QT_*) export "WINE$v=${!v}" ;; esac
done
if [ -n "$path" ]; then
  winepath=
  IFS=: read -r -a dirs <<<"$path"
  for d in "${dirs[@]}"; do winepath+="Z:${d//\//\\};"; done
  export WINEPATH="$winepath${WINEPATH:-}"
fi

make_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.zinkel-ready" ]; then
    rm -rf "$WINEPREFIX"
    # No display for the set-up: it shows no windows.
    env -u DISPLAY wineboot --init >/dev/null 2>&1
    local reg=$WINEPREFIX/zinkel.reg
    cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"

[HKEY_CURRENT_USER\Software\Wine\DllOverrides]
"winemenubuilder.exe"=""

[HKEY_CURRENT_USER\Control Panel\International]
"Locale"="00000407"
"sLanguage"="DEU"
"sDecimal"=","
"sThousand"="."
REG
    env -u DISPLAY wine regedit /S "$reg" >/dev/null 2>&1
    env -u DISPLAY wineserver -w
    rm -f "$reg"
    touch "$WINEPREFIX/.zinkel-ready"
  fi
  flock -u 9
  exec 9>&-
}

[ -f "$WINEPREFIX/.zinkel-ready" ] || make_prefix
[ -n "$setup_only" ] && exit 0
# Wine starts its helpers (services, the desktop process) from the first programs of a session, and
# they inherit its standard output and error. Whoever reads those through a pipe (ctest) would wait
# for the helpers to end; so the program writes into files, handed on once it has ended.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
rc=0
wine "$@" >"$out" 2>"$err" || rc=$?
cat "$out"
cat "$err" >&2
exit $rc
