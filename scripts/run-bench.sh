#!/usr/bin/env bash
# Runs every benchmark executable, one line per benchmark, each the median of its runs:
#   NAME: MEASURED ms (budget BUDGET ms) ok|over     or     NAME: MEASURED ms (no budget)
#   NAME: MEASURED ms vs REFERENCE R ms = X.XXx (budget B.Bx) ok|over
#   NAME: MEASURED ms vs REFERENCE R ms = X.XXx (budget B ms) ok|over
# Budgets hold for optimised code: a build tree of another type gets a Release twin next to it.
# The start-up benchmarks run real windows on an X server of their own, started here.
# Every benchmark runs whatever the others gave; exits 1 when any went over its budget or failed.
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
scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
if ! cmake --build "$bench_dir" -j "$(nproc)" --target benchmarks > "$scratch/build.log" 2>&1; then
  cat "$scratch/build.log" >&2
  exit 1
fi

# A display number that is free: Xvfb picks it and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3> "$scratch/display" > "$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
if [ -s "$scratch/display" ]; then
  export DISPLAY=":$(head -n 1 "$scratch/display")"
else
  echo "Xvfb did not start; the start-up benchmarks will fail" >&2
  unset DISPLAY
fi
# The benchmarks inside one process use Qt's offscreen platform; the started programs get the
# X server. Qt's runtime folder is the run's own.
export QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"

run() {
  # Qt's offscreen platform says so for every window it sizes; it is no news here.
  "$1" 2>&1 | grep -v "does not support propagateSizeHints"
  return "${PIPESTATUS[0]}"
}

result=0
for executable in "$bench_dir"/bench/*_bench; do
  [ -x "$executable" ] || continue
  status=0
  run "$executable" || status=$?
  if [ "$status" -gt 1 ]; then
    echo "$(basename "$executable"): failed (exit status $status)"
  fi
  [ "$status" -eq 0 ] || result=1
done
exit $result
