#!/usr/bin/env bash
# The installed launcher's working folder, case by case: what it links, what it keeps, where
# the gallery's icons go. Installs the build into a scratch prefix (DESTDIR) with a stand-in
# for the program that only tells where it runs, and starts the launcher in scratch homes.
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
trap 'rm -rf "$scratch"' EXIT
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
}
# Starts the launcher as a desktop would; its output goes to $out, its status to $rc.
launch() {
  rc=0
  out=$(env -i PATH="${launch_path:-$PATH}" HOME="$home" "$root/games/talvero" "$@" 2>&1) || rc=$?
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

case_name=help
home="$scratch/homes/help"
mkdir -p "$home"
rc=0
out=$(env -i PATH="$PATH" HOME="$home" "$root/games/talvero" --help 2>&1) || rc=$?
((rc == 0)) || fail "--help ended with status $rc"
grep -q 'xdg-user-dir PICTURES' <<<"$out" && grep -q '"Talvero"' <<<"$out" && grep -q 'figuras -> ~/my-pictures' <<<"$out" ||
  fail "--help does not tell where the icons go and what is kept: $out"
[[ -z $(ls -A "$home") ]] || fail "--help made files in the home"

case_name=installed_tree
[[ $(cd "$root" && find . | sort) == "$tree_before" ]] || fail "the installed tree changed: $(diff <(echo "$tree_before") <(cd "$root" && find . | sort))"

if ((failures)); then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo PASS
