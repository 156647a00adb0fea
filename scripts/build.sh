#!/usr/bin/env bash
# Configures and builds into build/ (or $KORVAT_BUILD_DIR): the named targets, or everything.
#   scripts/build.sh [target]...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVAT_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVAT_WERROR=ON
targets=()
(($#)) && targets=(--target "$@")
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
