#!/usr/bin/env bash
# The installed launcher's working folder, case by case: what it links, what it keeps, where
# the gallery's icons go, and how a start that cannot go on is told. Installs the build into a
# scratch prefix (DESTDIR) with a stand-in for the program that only tells where it runs, and
# starts the launcher in scratch homes, with stand-ins for the desktop's tools where a case needs.
# Usage: launcher_links.sh <build-folder>
set -euo pipefail

if (($# != 1)); then
  echo "usage: $0 <build-folder>" >&2
  exit 2
fi
build=$(realpath "$1")
for tool in cmake xdg-user-dir; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh test)" >&2; exit 1; }
done
scratch=$(mktemp -d)
# Folders a case took the write bits from go too.
trap 'chmod -R u+w "$scratch" 2>/dev/null || true; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL [$case_name]: $*" >&2; failures=$((failures + 1)); }

stage="$scratch/stage"
# The one component, named: its own manifest, so a `make install`'s (build/install_manifest.txt) is kept.
DESTDIR="$stage" cmake --install "$build" --component Unspecified --prefix /usr >"$scratch/install.log" || { cat "$scratch/install.log" >&2; exit 1; }
root="$stage/usr"
shared="$root/share/talvero"
program=$(find "$root/lib" -type f -name talvero -perm -u+x | head -n1)
# The stand-in: prints its working folder and its arguments.
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' >"$program"
tree_before=$(cd "$root" && find . | sort)

# A fresh home for each case; $pictures is the folder its desktop names, made only when asked.
new_home() {
  case_name=$1
  home="$scratch/homes/$case_name"
  work="$home/.local/share/talvero"
  pictures="$home/Imagens"
  mkdir -p "$home/.config" "$work"
  echo 'XDG_PICTURES_DIR="$HOME/Imagens"' >"$home/.config/user-dirs.dirs"
  as_user=()
}
# Starts the launcher as a desktop would (as the user $as_user names, if any); its output goes to
# $out, its status to $rc.
as_user=()
launch() {
  rc=0
  out=$("${as_user[@]}" env -i PATH="${launch_path:-$PATH}" HOME="$home" "$root/games/talvero" "$@" 2>&1) || rc=$?
  if ((rc != 0)); then fail "the launcher failed with status $rc: $out"; return; fi
  [[ $(head -n1 <<<"$out") == "$work" ]] || fail "the program ran in $(head -n1 <<<"$out"), not in $work"
}
links_to() { [[ -L $1 && $(readlink "$1") == "$2" ]] || fail "$1 does not lead to $2 (it is $(stat -c %F "$1" 2>/dev/null || echo missing) -> $(readlink "$1" 2>/dev/null))"; }
real_folder() { [[ -d $1 && ! -L $1 ]] || fail "$1 is not a folder of its own"; }
installed_links() { local n; for n in figuras sons readme.txt readme-en.txt readme-es.txt; do links_to "$work/$n" "$shared/$n"; done; }

new_home no_pictures_folder_set
rm "$home/.config/user-dirs.dirs"
launch --an-argument
installed_links
real_folder "$work/save"
[[ $(sed -n 2p <<<"$out") == --an-argument ]] || fail "the argument did not reach the program: $out"

new_home pictures_folder
mkdir "$pictures"
launch
installed_links
links_to "$work/save" "$pictures/Talvero"
real_folder "$pictures/Talvero"
launch   # a second start changes nothing
links_to "$work/save" "$pictures/Talvero"

new_home pictures_folder_is_the_home
echo 'XDG_PICTURES_DIR="$HOME/"' >"$home/.config/user-dirs.dirs"
launch
real_folder "$work/save"
[[ ! -e $home/Talvero ]] || fail "a Talvero folder was made in the home itself"

new_home pictures_folder_named_but_absent
launch
real_folder "$work/save"
[[ ! -e $pictures ]] || fail "the missing pictures folder was made"

new_home xdg_user_dir_not_installed
mkdir "$pictures" "$scratch/bin"
for t in sh readlink dirname mkdir ln mv rm rmdir cat; do ln -sf "$(command -v "$t")" "$scratch/bin/$t"; done
launch_path="$scratch/bin" launch
real_folder "$work/save"
[[ ! -e $pictures/Talvero ]] || fail "a Talvero folder was made without xdg-user-dir"

new_home save_with_icons_stays
mkdir "$pictures" "$work/save"
echo icon >"$work/save/001.ico"
launch
real_folder "$work/save"
[[ -f $work/save/001.ico ]] || fail "the saved icon is gone"
[[ ! -e $pictures/Talvero ]] || fail "a Talvero folder was made beside the icons kept in save/"

new_home empty_save_gives_way
mkdir "$pictures" "$work/save"
launch
links_to "$work/save" "$pictures/Talvero"

new_home own_save_link_kept
mkdir "$pictures" "$home/my-icons"
ln -s "$home/my-icons" "$work/save"
launch
links_to "$work/save" "$home/my-icons"
[[ ! -e $pictures/Talvero ]] || fail "a Talvero folder was made beside the user's own save link"

new_home pictures_album_removed_since
mkdir "$pictures"
launch
rm -rf "$pictures/Talvero"
launch
real_folder "$pictures/Talvero"

new_home own_links_and_files_kept
mkdir "$home/my-pictures"
ln -s "$home/my-pictures" "$work/figuras"
ln -s "$home/gone" "$work/sons"   # dangling: still the user's
echo "my notes" >"$work/readme.txt"
ln -s "$home/my-notes.txt" "$work/readme-es.txt"   # the Spanish one, the user's own
launch
links_to "$work/figuras" "$home/my-pictures"
links_to "$work/sons" "$home/gone"
[[ -f $work/readme.txt && ! -L $work/readme.txt && $(cat "$work/readme.txt") == "my notes" ]] || fail "the user's own readme.txt was replaced"
links_to "$work/readme-es.txt" "$home/my-notes.txt"
links_to "$work/readme-en.txt" "$shared/readme-en.txt"

new_home links_of_earlier_installs_renewed
ln -s /opt/talvero/share/talvero/figuras "$work/figuras"   # a prefix since removed
ln -s /usr/local/share/talvero/sons "$work/sons"
launch
installed_links

# A first start, interrupted before its links were in place, left its temporary links, which lead
# to the installed folders and files; the next start gets the same pid (pid 1 in a container): exec keeps
# the shell's pid for the launcher.
# As root a followed link would land in the installed tree (checked at the end); as a user, who
# may not write there, the start would fail. Run as root, the check takes the user "nobody" too.
users=("$(id -un)")
((EUID == 0)) && users+=(nobody)
for user in "${users[@]}"; do
  new_home "leftover_link_with_the_same_pid_as_$user"
  as_user=()
  if [[ $user != "$(id -un)" ]]; then
    chmod o+x "$scratch" "$scratch/homes"
    chown -R "$user:" "$home"
    as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups)
  fi
  rc=0
  out=$("${as_user[@]}" env -i PATH="$PATH" HOME="$home" bash -c \
    'for n in figuras sons readme-en.txt; do ln -s "$1/$n" "$2/$n.new.$$"; done; exec "$3"' \
    _ "$shared" "$work" "$root/games/talvero" 2>&1) || rc=$?
  ((rc == 0)) || fail "the start after the interrupted one failed with status $rc: $out"
  installed_links
  leftovers=$(cd "$work" && ls -d ./*.new.* 2>/dev/null || true)
  [[ -z $leftovers ]] || fail "temporary links left behind: $leftovers"
done

new_home stale_leftovers_removed
sleep 0 & dead=$!
wait "$dead"
ln -s "$shared/figuras" "$work/figuras.new.$dead"
ln -s "$shared/sons" "$work/sons.new.$$"   # this test's own pid: a start that still runs
launch
[[ ! -L $work/figuras.new.$dead ]] || fail "the leftover of an ended start is still there"
[[ -L $work/sons.new.$$ ]] || fail "the temporary link of a running start was taken away"
installed_links

# As a user who cannot write a folder the test makes: as root, that user is "nobody" (the home is
# theirs, the folder root's); otherwise the folder loses its write bits. Sets as_user for launch.
unwritable() {
  local folder
  as_user=()
  if ((EUID == 0)); then
    chmod o+x "$scratch" "$scratch/homes"
    chown -R nobody: "$home"
    for folder; do chown root: "$folder"; chmod 755 "$folder"; done
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  else
    for folder; do chmod 555 "$folder"; done
  fi
}
# Stand-ins first on PATH: xdg-user-dir answering $1 (or hanging, for "hang"), notify-send and
# logger writing down what they were given.
stubs="$scratch/stubs"
mkdir -p "$stubs"
chmod 755 "$stubs"
stub_answer() {
  if [[ $1 == hang ]]; then
    # Its own child holds the answer's pipe too, as a stuck helper of a real one would.
    printf '#!/bin/sh\nsleep 600 &\necho $! >"%s"\nwait\n' "$scratch/hung-pid" >"$stubs/xdg-user-dir"
  else
    printf '#!/bin/sh\nprintf "%%s\\n" "%s"\n' "$1" >"$stubs/xdg-user-dir"
  fi
  chmod 755 "$stubs/xdg-user-dir"
}
for tool in notify-send logger; do
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/%s.said"\n' "$scratch" "$tool" >"$stubs/$tool"
  chmod 755 "$stubs/$tool"
done
run_as() { "${as_user[@]}" "$@"; }

for answer in root outside dot_dot; do
  new_home "pictures_folder_answered_$answer"
  mkdir -p "$scratch/elsewhere"
  case $answer in
  root) stub_answer / ;;
  outside) stub_answer "$scratch/elsewhere" ;;
  dot_dot) stub_answer "$home/../../../.." ;;
  esac
  root_album_before=$([[ -e /Talvero ]] && echo yes || echo no)
  launch_path="$stubs:$PATH" launch
  real_folder "$work/save"
  [[ $root_album_before == yes || ! -e /Talvero ]] || { rm -rf /Talvero; fail "an album was made at /Talvero"; }
  [[ ! -e $scratch/elsewhere/Talvero ]] || fail "an album was made outside the home"
done

new_home pictures_folder_not_writable
mkdir "$pictures"
unwritable "$pictures"
launch
real_folder "$work/save"
[[ ! -e $pictures/Talvero ]] || fail "a Talvero folder appeared in the folder that cannot be written"

new_home album_not_writable
mkdir -p "$pictures/Talvero"
unwritable "$pictures/Talvero"
launch
real_folder "$work/save"

new_home album_gone_and_pictures_not_writable_since
mkdir "$pictures"
launch
links_to "$work/save" "$pictures/Talvero"
rmdir "$pictures/Talvero"
unwritable "$pictures"
launch
real_folder "$work/save"

# The limit is the launcher's own; the test only keeps a start that hangs from hanging the suite.
case_name=hanging_xdg_user_dir
desktop_wait=$(sed -n 's/^desktop_wait=\([0-9]*\)$/\1/p' "$root/games/talvero")
[[ -n $desktop_wait ]] || fail "the launcher names no desktop_wait"
new_home hanging_xdg_user_dir
mkdir "$pictures"
stub_answer hang
rc=0
out=$(timeout $((${desktop_wait:-2} + 20)) env -i PATH="$stubs:$PATH" HOME="$home" "$root/games/talvero" 2>&1) || rc=$?
((rc == 0)) || fail "the start with a hanging xdg-user-dir ended with status $rc: $out"
real_folder "$work/save"
hung=$(cat "$scratch/hung-pid" 2>/dev/null || true)
[[ -n $hung ]] || fail "the hanging stand-in never ran"
# Ended, if not yet reaped (a container's pid 1 may leave it a zombie).
state=$(cat "/proc/$hung/stat" 2>/dev/null || true)
state=${state##*) }
[[ -z $hung || -z $state || ${state%% *} == [ZX] ]] || { kill "$hung"; fail "the hanging answer's child was left running"; }

new_home relative_home_with_a_data_home
stub_answer "$home/Imagens"
mkdir "$pictures" "$scratch/cwd"
rc=0
out=$(cd "$scratch/cwd" && env -i PATH="$stubs:$PATH" HOME=relative/home XDG_DATA_HOME="$home/.local/share" "$root/games/talvero" 2>&1) || rc=$?
((rc == 0)) || fail "the start with a relative HOME and a data home ended with status $rc: $out"
[[ $(head -n1 <<<"$out") == "$work" ]] || fail "the program ran in $(head -n1 <<<"$out"), not in $work"
real_folder "$work/save"
[[ -z $(ls -A "$scratch/cwd") ]] || fail "the relative HOME was used: $(ls -A "$scratch/cwd")"

# A failure that ends the start: one line on stderr, status 1, nothing started; off a terminal the
# same line goes to the desktop, as a notification, else (no notify-send) to the journal.
expect_failure() {  # wanted-line channel env...
  local wanted=$1 channel=$2
  shift 2
  rm -f "$scratch/notify-send.said" "$scratch/logger.said"
  rc=0
  out=$(cd "$scratch/cwd" && run_as env -i "$@" "$root/games/talvero" 2>&1) || rc=$?
  ((rc == 1)) || fail "status $rc, not 1: $out"
  [[ $out == "talvero: $wanted" ]] || fail "it said '$out', not 'talvero: $wanted'"
  case $channel in
  notify-send) said=$(cat "$scratch/notify-send.said" 2>/dev/null || true)
    [[ $said == $'--app-name=Talvero\n--\nTalvero\n'"$wanted" ]] || fail "notify-send was given '$said'" ;;
  logger) said=$(cat "$scratch/logger.said" 2>/dev/null || true)
    [[ $said == $'-t\ntalvero\n-p\nuser.err\n--\n'"$wanted" ]] || fail "logger was given '$said'" ;;
  esac
  [[ $channel == notify-send || ! -e $scratch/notify-send.said ]] || fail "notify-send was called too"
  [[ $channel == logger || ! -e $scratch/logger.said ]] || fail "logger was called too"
}
chmod 777 "$scratch/cwd"
# Tools of the system without notify-send, and the logger stand-in.
mkdir -p "$scratch/no-notify"
for t in sh readlink dirname mkdir ln mv rm rmdir cat timeout; do ln -sf "$(command -v "$t")" "$scratch/no-notify/$t"; done
ln -sf "$stubs/logger" "$scratch/no-notify/logger"

new_home home_not_writable
rm -rf "$home/.local"
unwritable "$home"
chmod 777 "$scratch"   # the stand-ins write down their calls here, whoever runs them
expect_failure "cannot make the working folder $home/.local/share/talvero (Permission denied)" notify-send \
  PATH="$stubs:$PATH" HOME="$home"
expect_failure "cannot make the working folder $home/.local/share/talvero (Permission denied)" logger \
  PATH="$scratch/no-notify" HOME="$home"
as_user=()

new_home data_home_is_a_file
echo "not a folder" >"$home/data"
expect_failure "cannot make the working folder $home/data/talvero (Not a directory)" notify-send \
  PATH="$stubs:$PATH" HOME="$home" XDG_DATA_HOME="$home/data"

new_home relative_home_alone
expect_failure "neither XDG_DATA_HOME nor HOME is set to an absolute path" notify-send \
  PATH="$stubs:$PATH" HOME=relative/home XDG_DATA_HOME=relative/data
[[ -z $(ls -A "$scratch/cwd") ]] || fail "the relative HOME was used: $(ls -A "$scratch/cwd")"

# On a terminal the user reads the line there: nothing goes to the desktop.
case_name=failure_on_a_terminal
rm -f "$scratch/notify-send.said"
rc=0
out=$(cd "$scratch/cwd" && script -qec "env -i PATH='$stubs:$PATH' HOME=relative '$root/games/talvero'" /dev/null </dev/null 2>&1) || rc=$?
((rc == 1)) || fail "status $rc on a terminal: $out"
[[ $out == *"talvero: neither XDG_DATA_HOME nor HOME is set to an absolute path"* ]] || fail "the terminal saw '$out'"
[[ ! -e $scratch/notify-send.said ]] || fail "a failure on a terminal went to the desktop as well"

case_name=help
home="$scratch/homes/help"
mkdir -p "$home"
rc=0
out=$(env -i PATH="$PATH" HOME="$home" "$root/games/talvero" --help 2>&1) || rc=$?
((rc == 0)) || fail "--help ended with status $rc"
grep -q 'xdg-user-dir PICTURES' <<<"$out" && grep -q '"Talvero"' <<<"$out" && grep -q 'figuras -> ~/my-pictures' <<<"$out" ||
  fail "--help does not tell where the icons go and what is kept: $out"
[[ -z $(ls -A "$home") ]] || fail "--help made files in the home"

case_name=version
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rc=0
out=$(env -i PATH="$PATH" HOME="$home" "$root/games/talvero" --version 2>&1) || rc=$?
((rc == 0)) && [[ $out == "Talvero $version" ]] || fail "--version said '$out' with status $rc, not 'Talvero $version'"
[[ -z $(ls -A "$home") ]] || fail "--version made files in the home"

case_name=installed_tree
[[ $(cd "$root" && find . | sort) == "$tree_before" ]] || fail "the installed tree changed: $(diff <(echo "$tree_before") <(cd "$root" && find . | sort))"

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo PASS
