#!/usr/bin/env python3
"""Checks every spoken clip of a speech manifest with sox: it exists, its length fits its text,
it is loud enough to hear and it does not clip.

  check_clips.py MANIFEST
"""
import json
import os
import re
import subprocess
import sys

MIN_RMS = 0.03       # about -30 dBFS: quieter speech is lost under the music
MAX_PEAK = 0.95      # at or above this a sample is taken as clipped
MIN_SECONDS_PER_LETTER = 0.02   # faster than this the text was cut short
MAX_SECONDS = 45


def stats(path):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True, check=True).stderr
    value = lambda name: float(re.search(name + r":\s+(-?[\d.]+)", out).group(1))
    return {"length": value(r"Length \(seconds\)"), "rms": value(r"RMS\s+amplitude"),
            "peak": max(value("Maximum amplitude"), -value("Minimum amplitude"))}


def main(manifest_path):
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    base = os.path.dirname(manifest_path)
    faults = []
    for clip in manifest:
        path = os.path.join(base, clip["folder"], clip["clip"] + ".wav")
        if not os.path.exists(path):
            faults.append("%s: missing" % path)
            continue
        s = stats(path)
        letters = len(clip["text"])
        if not letters * MIN_SECONDS_PER_LETTER <= s["length"] <= MAX_SECONDS:
            faults.append("%s: %.2f s for %d letters" % (path, s["length"], letters))
        if s["rms"] < MIN_RMS:
            faults.append("%s: too quiet (RMS %.3f)" % (path, s["rms"]))
        if s["peak"] >= MAX_PEAK:
            faults.append("%s: clips (peak %.3f)" % (path, s["peak"]))
    for fault in faults:
        print(fault)
    print("%d clips checked, %d faults" % (len(manifest), len(faults)))
    return 1 if faults or not manifest else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
