#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: install-deps.sh [run|test]
#   run:  what building and running the program needs (`make run`, `make package`)
#   test: that and what the tests, benchmarks, measurements and install checks need (the default)
# Silent when everything is already there; never reads stdin.
set -euo pipefail

set_wanted=${1:-test}
case $set_wanted in
run | test) ;;
*) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

# The one list of system packages: each line names its set, then its packages (a comment after #).
# The test set holds the run set too. A set written SET/no-recommends installs that line's packages
# without what they recommend. What the program needs at run time besides the libraries it links
# is the Debian package's list too, kept in its own file and read here.
here=$(dirname "${BASH_SOURCE[0]}")
runtime_packages=$(sed 's/#.*//' "$here/../desktop/debian/runtime-packages" | tr -s ' \n' ' ')
package_table=$(cat <<LIST
run   build-essential cmake pkg-config
run   qt6-base-dev libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev libsdl2-mixer-dev libfluidsynth-dev
run   $runtime_packages
run   qt6-tools-dev qt6-l10n-tools       # lupdate and lrelease for our translations
test  libgtest-dev libgmock-dev libbenchmark-dev
test  libx11-dev libpulse-dev             # X and sound watcher of the measurements, window closer of the end-to-end test
test  xvfb xauth xdotool x11-utils
test  openbox                             # a window manager that hands the keyboard on, for the end-to-end walks
test  pulseaudio pulseaudio-utils         # a private sound server with a null sink for the sound tests
test  dbus at-spi2-core gir1.2-atspi-2.0 python3-gi   # reading the windows through the accessibility bus
test  desktop-file-utils appstream dpkg-dev lintian   # checks of the installed tree and of the Debian package
test  xdg-user-dirs                       # the launcher finds the user's pictures folder with it
test  locales-all                         # the desktop languages the translations are tried under
test  qt6-wayland                         # a Wayland desktop's Qt, for the check that the program still picks X
test  clang libclang-rt-dev               # libFuzzer and the sanitizers' runtimes (scripts/fuzz.sh)
# fluidsynth, the reference of the music's CPU (scripts/measure.sh), would recommend a 141 MB sound
# font that takes over the system's General MIDI default from timgm6mb, and the program's tunes with it.
test/no-recommends  fluidsynth
LIST
)

packages=() no_recommends=()
while read -r set_name rest; do
  [[ -n $set_name && $set_name != \#* ]] || continue
  [[ ${set_name%/no-recommends} == run || $set_wanted == test ]] || continue
  read -r -a words <<<"${rest%%#*}"
  packages+=("${words[@]}")
  [[ $set_name != */no-recommends ]] || no_recommends+=("${words[@]}")
done <<<"$package_table"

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
