#!/usr/bin/env bash
# Installs what is missing, builds the four programs and starts the designer.
# Only the programs are built (not the tests or benchmarks); the data they use
# (lib/, the skins) is copied beside them when the build is configured.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target KM510 ZKGui KM510Loader KM510Transfer
exec "$build/bin/KM510" "$@"
