#!/usr/bin/env bash
# Starts the program on the made-up sample lottery, creating it on the first run.
set -euo pipefail
build_dir=${1:-build}
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/drawkeep"
sample="$data_dir/SAMPLE.db"
mkdir -p "$data_dir"
[ -f "$sample" ] || "$build_dir/tools/make_sample_lottery" "$sample"
exec "$build_dir/app/drawkeep" "$sample"
