#!/usr/bin/env bash
# Lists the C++ files under src/, tests/, bench/ and tools/ that clang-format (.clang-format)
# would change, and exits 1 when there is any. With --fix, formats them in place instead.
#   tools/check_format.sh          # check
#   tools/check_format.sh --fix    # format
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
                                     'tools/*.h' 'tools/*.cpp')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i
  exit 0
fi
# Checked in parallel, listed in path order.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" sh -c \
  'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' check_format | sort)
if [ ${#unformatted[@]} -eq 0 ]; then
  echo "check_format: all ${#files[@]} files formatted"
  exit 0
fi
printf '%s\n' "${unformatted[@]}"
echo "check_format: ${#unformatted[@]} of ${#files[@]} files need clang-format (tools/check_format.sh --fix)" >&2
exit 1
