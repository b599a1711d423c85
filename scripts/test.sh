#!/usr/bin/env bash
# Checks the format and runs every test: the fuzz targets for a while each (in the background), the
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the normal build and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Qt writes its runtime files here; keep them out of the user's home and quiet.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

status=0

echo "== format (clang-format, .clang-format)"
if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror; then
  echo "sources differ from .clang-format: run 'cmake --build build --target format'" >&2
  status=1
fi

# The fuzz targets run in the background, one core each, while the two builds take the others.
echo "== fuzz targets (build-fuzz)"
fuzz_logs=$(mktemp -d)
fuzz_pids=()
if command -v clang++ >/dev/null; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTOCKTURNIER_FUZZ=ON -DSTOCKTURNIER_GUI=OFF -DSTOCKTURNIER_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target rtf_reader_fuzz engine_files_fuzz
  # Each target runs FUZZ_SECONDS. New inputs go into the first (writable) folder; the folders
  # in the tree only seed it.
  fuzz() {
    local target=$1 seeds=$2 max_len=$3 corpus result=0
    corpus=$(mktemp -d)
    "./build-fuzz/tests/fuzz/$target" -max_total_time="${FUZZ_SECONDS:-30}" -max_len="$max_len" \
      -rss_limit_mb=1024 -print_final_stats=0 "$corpus" "$seeds" >"$fuzz_logs/$target.log" 2>&1 \
      || result=$?
    rm -rf "$corpus"
    return $result
  }
  fuzz rtf_reader_fuzz tests/platform/base/fixtures 8192 &
  fuzz_pids+=($!)
  # A whole 30-team round-results file takes about 11 KB.
  fuzz engine_files_fuzz tests/fuzz/corpus/engine_files 16384 &
  fuzz_pids+=($!)
else
  echo "clang++ missing: fuzzing skipped" >&2
  status=1
fi

# The sanitizer build uses clang++ and the normal build g++, so that the tree keeps compiling with
# both; warnings are errors in both, so that the build stays free of them.
echo "== sanitizer build with clang++ (build-asan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DSTOCKTURNIER_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 300 || status=1

echo "== build with g++ (build)"
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300 || status=1

echo "== fuzzing the RTF reader and the data-file parsers"
for pid in "${fuzz_pids[@]}"; do
  wait "$pid" || status=1
done
for log in "$fuzz_logs"/*.log; do
  [ -e "$log" ] || continue
  echo "-- $(basename "$log" .log)"
  tail -n 3 "$log"
done
rm -rf "$fuzz_logs"

exit $status
