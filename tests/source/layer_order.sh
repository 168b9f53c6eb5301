#!/usr/bin/env bash
# The layers' order holds in the sources (scripts/check-layers.sh), and the check sees an include
# against it: each row of the table is a tree of one file with one include, checked alone.
# Usage: layer_order.sh <source root>
set -euo pipefail

root=$1
check=$root/scripts/check-layers.sh
"$check" "$root" || { echo "layer_order: the sources include against the order (above)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# file | the header it includes | pass or fail
cases=(
  "platform/controls/Layout.h|platform/audio/MediaPlayer.h|fail"
  "platform/controls/Application.cpp|platform/audio/Sound.h|fail"
  "platform/core/Color.h|platform/services/FileRead.h|fail"
  "platform/formats/MidiFile.cpp|platform/drawing/Font.h|fail"
  "platform/audio/Sound.cpp|viewer/Unit2.h|fail"
  "platform/services/FileRead.cpp|catalogue/CreatureTable.h|fail"
  "catalogue/CreatureTable.cpp|platform/controls/Timer.h|fail"
  "tools/AssetSet.cpp|platform/formats/MidiFile.h|fail"
  "platform/audio/module/Output.cpp|platform/services/FileRead.h|pass"
  "platform/controls/Layout.h|platform/controls/Timer.h|pass"
  "viewer/Unit2.cpp|platform/audio/Sound.h|pass"
  "sound/Unit7.cpp|viewer/Unit2.h|pass"
  "dialogs/Unit4.cpp|catalogue/SearchKeyTable.h|pass"
  "catalogue/CreatureTable.cpp|platform/core/Color.h|pass"
  "tools/AssetSet.cpp|catalogue/CreatureTable.h|pass"
  "platform/controls/Form.cpp|QWidget|pass"
)
failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r file header want <<<"$row"
  tree=$scratch/tree
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  printf '#pragma once\n#include "%s"\n' "$header" >"$tree/$file"
  if out=$("$check" "$tree" 2>&1); then got=pass; else got=fail; fi
  if [[ $got != "$want" ]]; then
    echo "layer_order: $file including $header: $got, expected $want ($out)" >&2
    failed=1
  elif [[ $got == fail && $out != *"$file includes $header"* ]]; then
    echo "layer_order: $file including $header: the check did not name them: $out" >&2
    failed=1
  fi
done
exit "$failed"
