#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every .cpp under src/ with the release build's compile
# commands; exits 1 when it reports anything. Optional arguments: the files to check.
#   cmake --preset release && tools/run_tidy.sh [src/vehicle/car/car_controller.cpp …]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
[ -f "$build/compile_commands.json" ] || { echo "run_tidy: configure first (cmake --preset release)" >&2; exit 2; }
if [ $# -gt 0 ]; then files=("$@"); else mapfile -t files < <(git ls-files -- 'src/*.cpp'); fi
out=$(printf '%s\0' "${files[@]}" | xargs -0 -n 8 -P "$(nproc)" clang-tidy -p "$build" --quiet 2>/dev/null || true)
findings=$(grep -E ': (warning|error): ' <<<"$out" || true)
if [ -z "$findings" ]; then echo "run_tidy: ${#files[@]} files, no findings"; exit 0; fi
echo "$out"
echo "run_tidy: $(wc -l <<<"$findings") findings" >&2
exit 1
