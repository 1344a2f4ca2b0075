#!/usr/bin/env bash
# Installs what is missing, builds the whole suite with AddressSanitizer and
# UBSan, and runs every test. The simulator's port workers also run under
# ThreadSanitizer, in a build of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$here/scripts/install-deps.sh"

tsan="$here/build/tsan"
cmake -S "$here" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKM_TSAN=ON -DKM_BENCHMARKS=OFF
cmake --build "$tsan" -j "$jobs" --target sim_Threads_test sim_Ports_test sim_System_test sim_KeyElements_test
for t in sim_Threads_test sim_Ports_test sim_System_test sim_KeyElements_test; do
  TSAN_OPTIONS=halt_on_error=1 QT_QPA_PLATFORM=offscreen "$tsan/tests/$t" --gtest_brief=1
done

build="$here/build/test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKM_SANITIZE=ON
cmake --build "$build" -j "$jobs"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300
