#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UBSan), writes their
# seeds and runs them side by side, at most five at a time, at low priority.
#   bash scripts/fuzz.sh [seconds per target] [target ...]
# Inputs that grow the coverage go to build/fuzz/corpus/<target>, faults to
# build/fuzz/findings/<target>-*, each target's output to build/fuzz/logs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build/fuzz"
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(elements_fuzz_project elements_fuzz_bmp loader_fuzz_package
                                     model_fuzz_xml_library model_fuzz_font_names sim_fuzz_image)

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKM_FUZZ=ON -DKM_SANITIZE=ON -DKM_BENCHMARKS=OFF
cmake --build "$build" --target "${targets[@]}" elements_fuzz_seeds loader_fuzz_seeds model_fuzz_seeds

seeds="$build/seeds"
mkdir -p "$seeds/xml" "$build/logs" "$build/findings"
QT_QPA_PLATFORM=offscreen "$build/fuzz/elements_fuzz_seeds" "$seeds"
"$build/fuzz/loader_fuzz_seeds" "$seeds/package"
"$build/fuzz/model_fuzz_seeds" "$seeds/font_names"
find "$here/lib/plc" "$here/lib/hardware" -iname '*.cfg' -exec cp {} "$seeds/xml/" \;

seed_folder() {
  case "$1" in
    elements_fuzz_project) echo "$seeds/project" ;;
    elements_fuzz_bmp) echo "$seeds/bmp" ;;
    loader_fuzz_package) echo "$seeds/package" ;;
    model_fuzz_xml_library) echo "$seeds/xml" ;;
    model_fuzz_font_names) echo "$seeds/font_names" ;;
    sim_fuzz_image) echo "$here/simulator/fuzz/corpus" ;;
  esac
}

run_one() {
  local target=$1
  mkdir -p "$build/corpus/$target"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$here/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    nice -n 10 "$build/fuzz/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
      "$build/corpus/$target" "$(seed_folder "$target")" >"$build/logs/$target.log" 2>&1
  echo "$target: exit $? ($(grep -E '^#[0-9]+\s+DONE' "$build/logs/$target.log" | tail -1))"
}
export -f run_one seed_folder
export build seeds seconds here
printf '%s\n' "${targets[@]}" | xargs -P 5 -I{} bash -c 'run_one {} || true'
