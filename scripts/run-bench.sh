#!/usr/bin/env bash
# Runs every benchmark executable, one line per benchmark:
#   NAME: MEASURED ms (budget BUDGET ms) ok|over     or     NAME: MEASURED ms (no budget)
# Budgets hold for optimised code: a build tree of another type gets a Release twin next to it.
# Exits 1 when a benchmark went over its budget or failed.
set -euo pipefail
build_dir=${1:-build}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

cache="$build_dir/CMakeCache.txt"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$cache" 2>/dev/null || true)
sanitize=$(sed -n 's/^DKP_SANITIZE:[A-Z]*=//p' "$cache" 2>/dev/null || true)
bench_dir=$build_dir
if [ "$build_type" != Release ] || [ "$sanitize" = ON ]; then
  bench_dir="${build_dir%/}-release"
  cmake -S "$source_dir" -B "$bench_dir" -DCMAKE_BUILD_TYPE=Release -DDKP_SANITIZE=OFF \
    -DDKP_BUILD_TESTS=OFF > /dev/null
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake --build "$bench_dir" -j "$(nproc)" --target benchmarks > "$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi

result=0
for executable in "$bench_dir"/bench/*_bench; do
  [ -x "$executable" ] || continue
  # Qt's offscreen platform says so for every window it sizes; it is no news here.
  "$executable" 2>&1 | grep -v "does not support propagateSizeHints"
  [ "${PIPESTATUS[0]}" -eq 0 ] || result=1
done
exit $result
