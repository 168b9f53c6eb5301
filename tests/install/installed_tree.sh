#!/usr/bin/env bash
# Installs the build into a scratch prefix (DESTDIR), checks the tree and the
# desktop files, then runs the installed launcher under its own X server as a
# user would, with a scratch XDG_DATA_HOME.
# Usage: installed_tree.sh <build-folder>
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 <build-folder>" >&2
  exit 2
fi
build=$(realpath "$1")
here=$(dirname "${BASH_SOURCE[0]}")
# The shared helpers check a program and a data folder: the build's, which the install copies.
source "$here/../e2e/lib.sh" "$build/talvero" "$here/../../data"
for tool in cmake desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done

# 1. The tree.
stage="$scratch/a staged tree"  # every path the launcher makes is quoted
prefix=/usr
# The one component, named: its own manifest, so a `make install`'s (build/install_manifest.txt) is kept.
DESTDIR="$stage" cmake --install "$build" --component Unspecified --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log" >&2; fail "cmake --install"; }
root="$stage$prefix"
app_id=$(basename "$(ls "$root"/share/applications/*.desktop)" .desktop)
# The PNG header's width and height fields.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
expect_file() { [[ -f $root/$1 ]] || fail "not installed: $prefix/$1"; }
launcher="$root/games/talvero"
[[ -x $launcher ]] || fail "no launcher at $prefix/games/talvero"
head -n1 "$launcher" | grep -qx '#!/bin/sh' || fail "the launcher is not a POSIX sh script"
program=$(find "$root/lib" -type f -name talvero -perm -u+x | head -n1)
[[ -n $program ]] || fail "no program binary under $prefix/lib"
audio_module="$(dirname "$program")/libtalvero_audio.so"
[[ -f $audio_module ]] || fail "no audio module beside the program binary"
[[ -f $(dirname "$program")/libtalvero_music.so ]] || fail "no music module beside the program binary"
for n in $(seq -w 1 150); do expect_file "share/talvero/figuras/$n.jpg"; done
for f in inicio bleep bleep1 bleep2 pikachu; do expect_file "share/talvero/sons/$f.wav"; done
for t in 1 2 3 4; do expect_file "share/talvero/sons/music$t.mid"; done
# The read-me in each language: UTF-8 with Unix line ends as the Portuguese one, naming the same files and folders.
readmes=(readme.txt readme-en.txt readme-es.txt)
names_in() { grep -oE '[a-z]+/|[0-9]{3}\.[a-z]{3}' "$1" | sort -u; }
for readme in "${readmes[@]}"; do
  expect_file "share/talvero/$readme"
  iconv -f UTF-8 -t UTF-8 "$root/share/talvero/$readme" >/dev/null || fail "$readme is not UTF-8"
  ! grep -q $'\r' "$root/share/talvero/$readme" || fail "$readme has DOS line ends"
  [[ $(names_in "$root/share/talvero/$readme") == "$(names_in "$root/share/talvero/readme.txt")" ]] ||
    fail "$readme names other files than readme.txt: $(diff <(names_in "$root/share/talvero/readme.txt") <(names_in "$root/share/talvero/$readme"))"
done
[[ ! -e $root/share/talvero/save ]] || fail "a shared save folder was installed; saves belong to the user"
expect_file "share/metainfo/$app_id.metainfo.xml"
for size in 32 48 64 128 256; do
  icon="share/icons/hicolor/${size}x$size/apps/$app_id.png"
  expect_file "$icon"
  read -r w h < <(png_size "$root/$icon")
  [[ $w == "$size" && $h == "$size" ]] || fail "$icon is ${w}x$h"
done
desktop="$root/share/applications/$app_id.desktop"
# Clean means no warning either; both tools print nothing worse than notes then.
validation=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $validation ]] || fail "desktop-file-validate $desktop: $validation"
grep -qx 'Name=Talvero' "$desktop" || fail "desktop entry is not named Talvero"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry names another icon"
# Each text of the menu in each language; the Portuguese keys repeat the defaults.
for key in GenericName Comment Keywords; do
  for lang in pt en es; do grep -q "^${key}\[$lang\]=." "$desktop" || fail "desktop entry has no ${key}[$lang]"; done
  [[ $(sed -n "s/^$key=//p" "$desktop") == "$(sed -n "s/^${key}\[pt\]=//p" "$desktop")" ]] || fail "${key}[pt] differs from the default $key"
done
metainfo="$root/share/metainfo/$app_id.metainfo.xml"
validation=$(appstreamcli validate --no-net "$metainfo" 2>&1) && ! grep -q '^[EW]: ' <<<"$validation" ||
  fail "appstreamcli validate: $validation"
# Every text of the AppStream data has its English and its Spanish beside it.
for tag in summary p li caption; do
  untranslated=$(grep -c "<$tag>" "$metainfo")
  for lang in en es; do
    translated=$(grep -c "<$tag xml:lang=\"$lang\">" "$metainfo" || true)
    ((translated == untranslated)) || fail "the AppStream data has $untranslated <$tag> but $translated in $lang"
  done
done
# The screenshot entry is the README's picture, at its size.
read -r w h < <(png_size "$here/../../docs/screenshot.png")
grep -Eq "<image type=\"source\" width=\"$w\" height=\"$h\">https://[^<]*\.png</image>" "$root/share/metainfo/$app_id.metainfo.xml" ||
  fail "the AppStream screenshot is not docs/screenshot.png's ${w}x$h picture"
# The version is the project's, wherever it shows: the package history, the AppStream release, the read-me.
expect_file share/doc/talvero/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/share/doc/talvero/copyright" ||
  fail "the copyright file is not in the machine-readable format"
expect_file share/doc/talvero/changelog.Debian.gz
[[ $(zcat "$root/share/doc/talvero/changelog.Debian.gz" | head -n1) == "talvero ($version-"* ]] || fail "the Debian changelog's last entry is not version $version"
# The manual page in English, and in Portuguese where man looks for a Portuguese reader's.
for page in man/man6/talvero.6.gz man/pt/man6/talvero.6.gz; do
  expect_file "share/$page"
  man_warnings=$(zcat "$root/share/$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
  [[ -z $man_warnings ]] || fail "$page reads with warnings: $man_warnings"
  lexgrog "$root/share/$page" >/dev/null || fail "$page has no NAME line that whatis can read"
done
for locale in C en_US.UTF-8 pt_BR.UTF-8 pt_PT.UTF-8 es_ES.UTF-8; do
  case $locale in pt*) want=man/pt/man6 ;; *) want=man/man6 ;; esac
  # MANPATH, not -M: man adds the language folders only to the former.
  found=$(MANPATH="$root/share/man" man -L "$locale" -w 6 talvero)
  [[ $found == "$root/share/$want/talvero.6.gz" ]] || fail "man under $locale finds $found, not the page in $want"
done
grep -q "<release version=\"$version\"" "$root/share/metainfo/$app_id.metainfo.xml" || fail "the AppStream data holds no release $version"
declare -A version_word=([readme.txt]=Versão [readme-en.txt]=Version [readme-es.txt]=Versión)
for readme in "${readmes[@]}"; do
  [[ $(head -n1 "$root/share/talvero/$readme") == "Talvero - ${version_word[$readme]} $version" ]] ||
    fail "$readme names another version than $version"
done
echo "installed tree under $prefix: ok"

# 2. The installed launcher on X, with a Wayland session announced.
start_x
data_home="$scratch/home/data"
work="$data_home/talvero"
# No QT_QPA_PLATFORM: beside the (absent) Wayland compositor the program picks the X server itself.
start_launcher() {
  t_start=$(now_ms)
  env -u QT_QPA_PLATFORM HOME="$scratch/home" XDG_DATA_HOME="$data_home" XDG_SESSION_TYPE=wayland \
    WAYLAND_DISPLAY=talvero-no-such-compositor SDL_AUDIODRIVER=dummy "$launcher" >>"$scratch/app.log" 2>&1 &
  app_pid=$!
  say "started the launcher (pid $app_pid)"
}
# The Qt platform plugins the program has loaded: the platforms it tried, in effect.
platform_plugins() { grep -o 'plugins/platforms/[^/ ]*\.so' "/proc/$app_pid/maps" | sed 's|.*/||' | sort -u | tr '\n' ' '; }
viewers() { local n; n=$(find_visible "$viewer_name" '^Talvero Vers' | wc -l); ((n >= $1)) && echo "$n"; }
# Ends the running program as the session's end does (it closes its main window), with status 0.
stop_app() {
  kill -TERM "$app_pid"
  expect_exit 0
}

start_launcher
first=$app_pid
wait_for 30 viewers 1 >/dev/null || fail "no visible '$viewer_name' window within 30 s of starting the launcher"
say "the viewer appeared on X"
plugins=$(platform_plugins)
# A Wayland desktop's Qt (qt6-wayland installed) would try Wayland first when left to itself.
[[ $plugins == "libqxcb.so " ]] || fail "platform plugins loaded: $plugins; expected xcb alone"
say "on xcb without trying Wayland"
[[ -d $work/save && ! -L $work/save ]] || fail "$work/save is not a real folder"
for name in figuras sons "${readmes[@]}"; do
  [[ -L $work/$name ]] || fail "$work/$name is not a link"
  [[ $(readlink "$work/$name") == "$root/share/talvero/$name" ]] || fail "$work/$name points to $(readlink "$work/$name")"
done
[[ $(readlink "/proc/$app_pid/cwd") == "$work" ]] || fail "the program runs in $(readlink "/proc/$app_pid/cwd"), not in $work"
say "working folder prepared: links to the installed files and a save/ folder"
has_audio() { grep -qF "$audio_module" "/proc/$app_pid/maps" && echo yes; }
wait_for 10 has_audio >/dev/null || fail "the installed program did not load its audio module"
say "the audio module loaded from beside the program"
# A gallery click lands in the user's own save/ folder.
save_icon_from_gallery "$(head -n1 <<<"$(find_visible "$viewer_name" '^Talvero Vers')")" 54 "$work/save/054.ico"

# 3. A second start while the first runs.
helper_pids="$helper_pids $first"
start_launcher
wait_for 30 viewers 2 >/dev/null || fail "a second start while one runs brought up no second viewer"
say "a second start runs beside the first"
stop_app
app_pid=$first
stop_app

# 4. The working folder in unusual homes, the program on the offscreen platform the user asks for.
# Runs the launcher with the environment given as VAR=value words; fails unless the program comes up in $1.
# A clean environment, but a sanitizer build keeps its options (its leak suppressions above all).
sanitizer_env=()
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TSAN_OPTIONS; do
  [[ -n ${!v:-} ]] && sanitizer_env+=("$v=${!v}")
done
runs_in() {
  local want=$1
  shift
  # The user's QT_QPA_PLATFORM wins over the X server beside Wayland.
  (cd "$scratch" && exec env -i "${sanitizer_env[@]}" PATH="$PATH" DISPLAY="$DISPLAY" WAYLAND_DISPLAY=talvero-no-such-compositor \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$@" "$launcher") >>"$scratch/app.log" 2>&1 &
  app_pid=$!
  # Up once it catches SIGTERM (its main loop runs), and in the folder.
  up_in_folder() {
    local caught
    caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$app_pid/status" 2>/dev/null) || return 0
    [[ -n $caught ]] && ((0x$caught & (1 << 14))) && [[ $(readlink "/proc/$app_pid/cwd") == "$want" ]] && echo yes
    return 0
  }
  wait_for 30 up_in_folder >/dev/null || fail "the program did not come up in $want"
  [[ $(platform_plugins) == "libqoffscreen.so " ]] || fail "platform plugins loaded: $(platform_plugins); expected offscreen, as asked"
  stop_app
}
odd="$scratch/a home with spaces"
mkdir -p "$odd/.local/share/talvero"
ln -s /nonexistent/share/talvero/figuras "$odd/.local/share/talvero/figuras"   # left by an older install elsewhere
mkdir "$odd/.local/share/talvero/sons"                            # the user's own sounds
runs_in "$odd/.local/share/talvero" HOME="$odd" XDG_DATA_HOME=relative/ignored
[[ $(readlink "$odd/.local/share/talvero/figuras") == "$root/share/talvero/figuras" ]] || fail "a stale link was not renewed"
[[ -d $odd/.local/share/talvero/sons && ! -L $odd/.local/share/talvero/sons ]] || fail "the user's own sons/ was replaced"
[[ ! -e $scratch/relative ]] || fail "a relative XDG_DATA_HOME was used"
say "stale links renewed, the user's own files kept, a relative XDG_DATA_HOME ignored"
rc=0
env -i "${sanitizer_env[@]}" PATH="$PATH" "$launcher" >"$scratch/nohome.log" 2>&1 || rc=$?
((rc != 0)) && grep -q 'HOME' "$scratch/nohome.log" || fail "without HOME or XDG_DATA_HOME the launcher did not refuse (status $rc)"
say "without a home the launcher refuses: $(cat "$scratch/nohome.log")"
echo "PASS"
