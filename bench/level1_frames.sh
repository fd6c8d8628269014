#!/usr/bin/env bash
# Draws level 1 (the winning keyboard script) at four moments with two builds of the game and
# compares the frames: OLD and NEW are rumbler binaries, FRAME_DIFF the frame_diff program.
#   bench/level1_frames.sh OLD_RUMBLER NEW_RUMBLER [FRAME_DIFF]
set -euo pipefail
old=$1 new=$2
diff=${3:-$(dirname "$new")/bench/frame_diff}
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
moments=(0.5 8 20 40)  # seconds: the start, fetching fuel, driving, at the station
for which in old new; do
  bin=${!which}
  shots=()
  for t in "${moments[@]}"; do shots+=(--screenshot "$t:$out/$which-$t.png"); done
  "$bin" --headless --scene DriveCar --node 1 --seed 7 --seconds 41 --data-dir "$out/data-$which" \
    --input "$here/tests/data/scripts/level1_win.txt" "${shots[@]}" >/dev/null
done
pairs=()
for t in "${moments[@]}"; do pairs+=("$out/old-$t.png" "$out/new-$t.png"); done
"$diff" "${pairs[@]}"
echo "frames kept in $out"
