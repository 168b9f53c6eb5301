#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Silent when everything is already there; never reads stdin.
set -euo pipefail

# The one list of system packages (build, run, tests, benchmarks, measurements).
packages=(
  build-essential cmake pkg-config
  qt6-base-dev libfreetype-dev libjpeg62-turbo-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev                          # X watcher of the measurements, window closer of the end-to-end test
  xvfb xauth xdotool x11-utils
  openbox                             # a real window manager for the end-to-end test of the error box
  fonts-wine fonts-liberation sound-theme-freedesktop
  pulseaudio pulseaudio-utils         # a private sound server with a null sink for the sound tests
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi   # reading the windows through the accessibility bus
  desktop-file-utils appstream dpkg-dev   # checks of the installed tree, the package's library dependencies
  xdg-utils
  qt6-wayland                         # a Wayland desktop's Qt, for the check that the program still picks X
  clang libclang-rt-dev               # libFuzzer and the sanitizers' runtimes (scripts/fuzz.sh)
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

if ((EUID == 0)); then
  as_root=()
elif command -v sudo >/dev/null; then
  # Ask for a password only when someone is there to type it.
  if [[ -t 0 ]]; then as_root=(sudo); else as_root=(sudo -n); fi
else
  echo "install-deps: not root and no sudo; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
apt_env=(env DEBIAN_FRONTEND=noninteractive)
"${as_root[@]}" "${apt_env[@]}" apt-get -qq update </dev/null
"${as_root[@]}" "${apt_env[@]}" apt-get -q -y \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
  install "${missing[@]}" </dev/null
