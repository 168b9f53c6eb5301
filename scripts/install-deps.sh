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
  fonts-wine fonts-liberation sound-theme-freedesktop
  pulseaudio pulseaudio-utils         # a private sound server with a null sink for the sound tests
  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi   # reading the windows through the accessibility bus
  desktop-file-utils appstream dpkg-dev   # checks of the installed tree, the package's library dependencies
  xdg-utils
  qt6-wayland                         # a Wayland desktop's Qt, for the check that the program still picks X
  clang libclang-rt-dev               # libFuzzer and the sanitizers' runtimes (scripts/fuzz.sh)
  fluidsynth                          # the reference of the music's CPU (scripts/measure.sh)
)
# Installed without what they recommend: fluidsynth's would bring a 141 MB sound font that takes
# over the system's General MIDI default from timgm6mb, and the program's tunes with it.
no_recommends=(fluidsynth)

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
install=() bare=()
for p in "${missing[@]}"; do
  if [[ " ${no_recommends[*]} " == *" $p "* ]]; then bare+=("$p"); else install+=("$p"); fi
done
apt_install() {
  "${as_root[@]}" "${apt_env[@]}" apt-get -q -y \
    -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "$@" </dev/null
}
((${#install[@]} == 0)) || apt_install install "${install[@]}"
((${#bare[@]} == 0)) || apt_install install --no-install-recommends "${bare[@]}"
