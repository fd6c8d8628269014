#!/usr/bin/env python3
"""Speaks every dialogue line and help page into WAV clips with espeak-ng, levelled with sox.

  speechgen.py DIALOGUE_JSON HELP_JSON STORY_JSON VOICES_JSON OUT_DIR CACHE_DIR

Dialogue line n of KEY is <KEY>_<n>, a help page 帮助_<KEY>, a device's name 帮助名_<KEY>, line n
of the opening story 故事_<n>.
Writes OUT_DIR/中文/<clip>.wav and OUT_DIR/英文/<clip>.wav, and OUT_DIR/speech_manifest.json
listing every clip with its text. Clips are kept in CACHE_DIR under a hash of the espeak-ng
version, the speaker's settings and the text, so a clean build only speaks lines that changed.
Clips in the language folders that no line names any more are removed.
"""
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

FOLDERS = {"cn": "中文", "en": "英文"}
PEAK_DB = "-3"  # every clip is levelled to this peak, well clear of clipping


def read_json(path):
    with open(path, encoding="utf-8") as f:
        text = "\n".join(line for line in f.read().splitlines() if not line.lstrip().startswith("//"))
    try:
        return json.loads(text)
    except json.JSONDecodeError as e:
        sys.exit("%s:%d: %s" % (path, e.lineno, e.msg))


def spoken(text):
    """What espeak-ng reads: markup tags dropped."""
    return re.sub(r"<[^>]*>", "", text).strip()


def dialogue_clips(table):
    for key, entry in table.items():
        for lang in FOLDERS:
            for n, line in enumerate(entry[lang], 1):
                yield lang, "%s_%d" % (key, n), line, "mentor"


def help_clips(pages):
    for key, page in pages.items():
        for lang in FOLDERS:
            stop = "。" if lang == "cn" else ". "
            parts = [page["title"][lang]] + [step[lang] for step in page["steps"]]
            yield lang, "帮助_" + key, stop.join(p.rstrip("。.") for p in parts) + stop.strip(), "narrator"
            if "icon" in page:  # a device: its name is said when its home-page button is chosen
                yield lang, "帮助名_" + key, page["title"][lang], "narrator"


def story_clips(story):
    for lang in FOLDERS:
        for n, line in enumerate(story[lang], 1):
            yield lang, "故事_%d" % n, line, "narrator"


def espeak_version():
    return subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True, check=True).stdout.strip()


def render(text, voice, target):
    """Speaks `text` into `target` (no shell: the text goes through a file)."""
    with tempfile.TemporaryDirectory() as tmp:
        text_file = os.path.join(tmp, "line.txt")
        raw = os.path.join(tmp, "raw.wav")
        with open(text_file, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run(["espeak-ng", "-v", voice["voice"], "-p", str(voice["pitch"]), "-s", str(voice["speed"]),
                        "-a", str(voice["amplitude"]), "-w", raw, "-f", text_file], check=True)
        subprocess.run(["sox", raw, target + ".part.wav", "norm", PEAK_DB], check=True)
        os.replace(target + ".part.wav", target)


def main(argv):
    if len(argv) != 7:
        sys.exit(__doc__)
    dialogue, pages, story, voices = (read_json(p) for p in argv[1:5])
    out_dir, cache_dir = argv[5], argv[6]
    os.makedirs(cache_dir, exist_ok=True)
    version = espeak_version()
    manifest, wanted, spoken_now = [], set(), 0
    for lang, clip, text, speaker in list(dialogue_clips(dialogue)) + list(help_clips(pages)) + list(story_clips(story)):
        voice = voices[speaker][lang]
        said = spoken(text)
        digest = hashlib.sha256(json.dumps([version, PEAK_DB, voice, said], ensure_ascii=False).encode()).hexdigest()
        cached = os.path.join(cache_dir, digest + ".wav")
        if not os.path.exists(cached):
            render(said, voice, cached)
            spoken_now += 1
        folder = os.path.join(out_dir, FOLDERS[lang])
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, clip + ".wav")
        shutil.copyfile(cached, target)
        wanted.add(target)
        manifest.append({"folder": FOLDERS[lang], "clip": clip, "speaker": speaker, "text": said})
    for folder in FOLDERS.values():
        for name in os.listdir(os.path.join(out_dir, folder)):
            path = os.path.join(out_dir, folder, name)
            if name.endswith(".wav") and path not in wanted:
                os.remove(path)
    with open(os.path.join(out_dir, "speech_manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)
    print("speechgen: %d clips, %d newly spoken" % (len(manifest), spoken_now))


if __name__ == "__main__":
    main(sys.argv)
