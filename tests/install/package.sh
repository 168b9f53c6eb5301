#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt, starts
# `talvero` from its menu entry's command under its own X server, removes it
# again, and checks that the user's saved icons are still there. Needs root: CI runs it.
# Usage: package.sh <build-folder> <source-tree>
set -euo pipefail

if (($# != 2)); then
  echo "usage: $0 <build-folder> <source-tree>" >&2
  exit 2
fi
build=$(realpath "$1")
source_tree=$(realpath "$2")
((EUID == 0)) || { echo "package.sh: installs a package, so it needs root" >&2; exit 1; }
if dpkg-query -W -f='${Status}' talvero 2>/dev/null | grep -q 'install ok installed'; then
  echo "FAIL: a talvero package is already installed here; not touching it" >&2
  exit 1
fi
source "$source_tree/tests/e2e/lib.sh" "$build/talvero" "$source_tree/data"

installed=no
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -q -y "$@" </dev/null; }
remove_package() { [[ $installed == no ]] || apt_get purge talvero >/dev/null 2>&1 || true; }
trap 'remove_package; cleanup' EXIT

# 1. The package and what it asks for.
(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$scratch"/out/talvero_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libjpeg62-turbo libsdl2-mixer-2.0-0 libfluidsynth3 timgm6mb-soundfont fonts-wine fonts-liberation xdg-utils; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "the package does not depend on $p"
done
# On a fresh machine apt must find every one of them.
for p in $(sed 's/([^)]*)//g; s/,/ /g' <<<"$depends"); do
  apt-cache show "$p" >/dev/null 2>&1 || fail "the dependency $p is not a package apt knows"
done

# 2. Installed as a user would.
installed=yes
apt_get install "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt install"; }
[[ $(command -v talvero) == /usr/bin/talvero ]] || fail "talvero is not on the PATH as /usr/bin/talvero"
desktop=$(dpkg -L talvero | grep '^/usr/share/applications/.*\.desktop$') || fail "no desktop entry in the package"
echo "installed; menu entry $desktop"

# 3. Started with the menu entry's command, in a fresh home.
start_x
home="$scratch/home"
mkdir -p "$home"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
t_start=$(now_ms)
# Split into words as the desktop splits it (the entry holds no field codes).
# shellcheck disable=SC2086
env -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$home" SDL_AUDIODRIVER=dummy $exec_line >"$scratch/app.log" 2>&1 &
app_pid=$!
viewer() { find_visible 'Talvero Versão 3.01' '^Talvero Vers'; }
wait_for 30 viewer >/dev/null || fail "no viewer window within 30 s of starting '$exec_line'"
save="$home/.local/share/talvero/save"
[[ -d $save ]] || fail "no save folder at $save"
say "the viewer appeared; the user's save folder is $save"
save_icon_from_gallery "$(head -n1 <<<"$(viewer)")" 1 "$save/001.ico"
kill -TERM "$app_pid"
expect_exit 0

# 4. Removed again: what it installed goes, what the user saved stays.
apt_get purge talvero >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt purge"; }
installed=no
for gone in /usr/bin/talvero /usr/lib/talvero /usr/share/talvero "$desktop"; do
  [[ ! -e $gone ]] || fail "$gone is still there after removing the package"
done
cmp -s "$source_tree/resources/gallery/icon01.ico" "$save/001.ico" || fail "the user's saved icon did not survive the removal"
echo "removed; the user's saved icon is still there"
echo "PASS"
