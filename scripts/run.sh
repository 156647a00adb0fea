#!/usr/bin/env bash
# The run command: installs what is missing, builds the program and the data-folder tool
# (tests and benchmarks are the test command's), prepares a demo data folder next to the
# build when there is none, and starts the program from its own folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVAT_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" Korvat korvat-mkdata

# The program looks for ../Velno/DATA and ../Velno/Skins from its working directory.
data="$build/Velno/DATA"
if [ ! -d "$data" ]; then
  echo "No data folder yet: making a demo one in $data"
  # Each password is typed twice; an empty one, or two that differ, make nothing.
  "$build/bin/korvat-mkdata" --demo "$data"
fi

cd "$build/bin"
exec ./Korvat
