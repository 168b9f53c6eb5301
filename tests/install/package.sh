#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it on this machine
# with apt, starts `talvero` from its menu entry's command as a user who is not
# root, under its own X server, removes it again, and checks that the user's saved
# icons are still there. Needs root: CI runs it.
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
for p in libqt6widgets6 libjpeg62-turbo libsdl2-mixer-2.0-0 libfluidsynth3 timgm6mb-soundfont fonts-wine fonts-liberation xdg-utils \
  qt6-translations-l10n; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "the package does not depend on $p"
done
# Listed once each.
dupes=$(sed 's/([^)]*)//g; s/,/\n/g; s/ //g' <<<"$depends" | sort | uniq -d | tr '\n' ' ')
[[ -z $dupes ]] || fail "the package depends more than once on: $dupes"
# The project's version, in its first Debian revision.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ $(dpkg-deb -f "$deb" Version) == "$version-1" ]] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version-1"
# Debian's own checks: no error and no warning (an override in the package names its reason).
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh test)"
lintian_rc=0
lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || lintian_rc=$?
grep -v '^running with root privileges' "$scratch/lintian.log" || true
((lintian_rc == 0)) && ! grep -q '^[EW]: ' "$scratch/lintian.log" || fail "lintian finds errors or warnings in the package"
echo "lintian: no error, no warning"
# On a fresh machine apt must find every one of them.
for p in $(sed 's/([^)]*)//g; s/,/ /g' <<<"$depends"); do
  apt-cache show "$p" >/dev/null 2>&1 || fail "the dependency $p is not a package apt knows"
done

# 2. Installed as a user would.
installed=yes
apt_get install "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt install"; }
# A user's PATH, as Debian's /etc/profile sets it (the games folder last).
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
[[ $(PATH=$user_path command -v talvero) == /usr/games/talvero ]] || fail "talvero is not on a user's PATH as /usr/games/talvero"
desktop=$(dpkg -L talvero | grep '^/usr/share/applications/.*\.desktop$') || fail "no desktop entry in the package"
echo "installed; menu entry $desktop"

# 3. Started with the menu entry's command by a user who is not root (nobody), in a fresh home
# whose desktop names a pictures folder.
start_x
chmod o+x "$scratch"
home="$scratch/home"
user=nobody
mkdir -p "$home/.config" "$home/Imagens"
echo 'XDG_PICTURES_DIR="$HOME/Imagens"' >"$home/.config/user-dirs.dirs"
chown -R "$user:" "$home"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
t_start=$(now_ms)
# Split into words as the desktop splits it (the entry holds no field codes).
# shellcheck disable=SC2086
setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
  env -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" PATH="$user_path" SDL_AUDIODRIVER=dummy \
  $exec_line >"$scratch/app.log" 2>&1 &
app_pid=$!
viewer() { find_visible "Talvero Versão $version" '^Talvero Vers'; }
wait_for 30 viewer >/dev/null || fail "no viewer window within 30 s of starting '$exec_line'"
[[ $(stat -c %U "/proc/$app_pid") == "$user" ]] || fail "the program runs as $(stat -c %U "/proc/$app_pid"), not as $user"
save="$home/.local/share/talvero/save"
album="$home/Imagens/Talvero"
[[ -L $save && $(readlink "$save") == "$album" && -d $album ]] || fail "$save is no link to the pictures folder's $album"
[[ $(stat -c %U "$album") == "$user" ]] || fail "$album belongs to $(stat -c %U "$album"), not to the user"
say "the viewer appeared as $user; the gallery saves into $album"
save_icon_from_gallery "$(head -n1 <<<"$(viewer)")" 1 "$album/001.ico"
kill -TERM "$app_pid"
expect_exit 0

# 4. Removed again: what it installed goes, what the user saved stays.
apt_get purge talvero >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; fail "apt purge"; }
installed=no
for gone in /usr/games/talvero /usr/lib/games/talvero /usr/share/talvero /usr/share/doc/talvero "$desktop"; do
  [[ ! -e $gone ]] || fail "$gone is still there after removing the package"
done
cmp -s "$source_tree/resources/gallery/icon01.ico" "$album/001.ico" || fail "the user's saved icon did not survive the removal"
echo "removed; the user's saved icon is still there"
echo "PASS"
