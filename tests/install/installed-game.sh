#!/usr/bin/env bash
# Installs the game into a fresh folder, moves that folder elsewhere, and starts the game from there, from
# yet another working folder, for a few seconds in a window: it must find its data and keep running.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
entry="$scratch/prefix/share/applications/korvo.desktop"
grep -qx "Exec=$scratch/prefix/bin/korvo" "$entry" || { echo "the desktop entry names the wrong program"; exit 1; }
grep -qx "Icon=korvo" "$entry"
icon="$scratch/prefix/share/icons/hicolor/512x512/apps/korvo.png"
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || { echo "the icon is no PNG"; exit 1; }

mv "$scratch/prefix" "$scratch/moved"
game="$scratch/moved/bin/korvo"
"$game" --version
"$scratch/moved/bin/korvo-server" --help >/dev/null

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
status=0
timeout 12 "$game" --data-dir "$scratch/profile" 2>"$scratch/errors" || status=$?
if ((status != 124)); then
  echo "the installed game stopped with status $status:"
  cat "$scratch/errors"
  exit 1
fi
[[ -s "$scratch/profile/settings.db" ]] || { echo "the game kept no settings"; exit 1; }
! grep -E '^korvo:|\[(error|critical)\]' "$scratch/errors"
