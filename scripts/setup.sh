#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the end-to-end runs need.
# Idempotent: only what is missing is installed, so a second run costs a second.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  libgl-dev libjpeg-dev libx11-dev libxkbfile-dev libwayland-dev
  fonts-liberation fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip openbox x11-xserver-utils x11-utils imagemagick desktop-file-utils dpkg-dev
  lintian appstream man-db
  # the layout of the sources, checked by scripts/test.sh (the version pinned: others lay out differently)
  clang-format-14
  # the clients whose reading of our output the tests check: Calc for pasted tables, poppler for prints
  libreoffice-calc-nogui poppler-utils
  # natively on Wayland: the toolkit's platform, a compositor for the end-to-end runs
  qt6-wayland weston xwayland
  # the accessibility bus and a reader for it (tests/e2e/test_atspi.sh), with the system's Python
  at-spi2-core dbus-daemon dbus-bin python3 python3-pyatspi gir1.2-atspi-2.0
  # the screen reader a pupil uses, speaking into speech-dispatcher's log (tests/e2e/test_orca.sh);
  # libao's null device stands in for a sound card
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-speechd libao4
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: missing packages (${missing[*]}); run this script as root, or install them with: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# Wait for another apt or dpkg run instead of failing on its lock.
APT_OPTS=(-o DPkg::Lock::Timeout=900)
$SUDO apt-get "${APT_OPTS[@]}" update -qq
$SUDO apt-get "${APT_OPTS[@]}" install -y -qq --no-install-recommends "${missing[@]}"
