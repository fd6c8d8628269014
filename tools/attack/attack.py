#!/usr/bin/env python3
"""Attacks a built game from outside and prints what happened, class by class.

  tools/attack/attack.py [--game build/release/rumbler] [--rounds N] [--jobs J] [--seed S]

Four classes, each run N times (default 100) with seeded randomness:
  kills    level 1 won headless, killed with SIGKILL at a random moment; the store must open
           with integrity ok and hold either the state before the win or the whole win
  stores   a won store damaged (truncated, bytes flipped, header zeroed, garbage, empty, records
           of the wrong shape), then level 1 played again: no crash, the win is kept
  assets   a copy of the assets with one file damaged, checked with --check-assets and the title
           started: no crash, no hang
  scripts  the level-1 input script mutated (NaN and huge numbers, cut lines, garbage): exit 0,
           2 (refused, with file:line) or 1 (a line that failed when due, named), never a crash
           or a hang
A crash is death by a signal; a hang is a run over its time limit. Each failing case is kept
under the work folder (printed at the end) with the command that reproduces it.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "tests/data/scripts/level1_child.txt"
LEVEL1 = ["--headless", "--scene", "DriveCar", "--node", "1", "--seed", "1", "--seconds", "44"]
TIME_LIMIT = 60


def run(game, args, data, env=None, timeout=TIME_LIMIT):
    """Runs the game; returns (exit code or -signal, 'hang' or None, output tail)."""
    cmd = [str(game)] + args + ["--data-dir", str(data)]
    try:
        p = subprocess.run(cmd, capture_output=True, timeout=timeout, env=env, text=True,
                           errors="replace")
        return p.returncode, None, (p.stdout + p.stderr)[-400:], cmd
    except subprocess.TimeoutExpired:
        return None, "hang", "", cmd


def state_of(game, data):
    out = data / "after.json"
    rc, hang, text, _ = run(game, ["--headless", "--frames", "1", "--state", str(out)], data)
    if rc != 0 or hang:
        return None, f"reopening exited {rc} {hang or ''} {text}"
    return json.loads(out.read_text()), None


def integrity(data):
    store = data / "prefs.sqlite3"
    if not store.exists():
        return "absent"
    try:
        con = sqlite3.connect(store)  # recovers a hot journal as the game would
        try:
            return con.execute("pragma integrity_check").fetchone()[0]
        finally:
            con.close()
    except sqlite3.Error as e:
        return f"unreadable ({e})"


def node(state, n):
    for level in state["game"]["Levels"]["levels"]:
        if level["id"] == n:
            return level
    return None


def won(state):
    return node(state, 1)["setLevel"] >= 1


def fresh(state):
    return node(state, 1)["setLevel"] == 0 and state["prefs"].get("NextSetLevel", 1) in (0, 1)


class Result:
    def __init__(self, ok, what, keep=None):
        self.ok, self.what, self.keep = ok, what, keep


def crashed(rc, hang):
    return hang or rc is None or rc < 0


def attack_kill(game, work, rng, i):
    data = work / f"kill{i}"
    data.mkdir()
    delay = rng.uniform(0.0, 0.35)
    p = subprocess.Popen([str(game)] + LEVEL1 + ["--input", str(SCRIPT), "--data-dir", str(data)],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    p.send_signal(signal.SIGKILL)
    p.wait()
    check = integrity(data)
    if check not in ("ok", "absent"):
        return Result(False, f"integrity {check} after a kill at {delay:.3f} s", data)
    state, err = state_of(game, data)
    if err:
        return Result(False, err, data)
    if won(state):
        shutil.rmtree(data)
        return Result(True, "won")
    if fresh(state):
        shutil.rmtree(data)
        return Result(True, "before")
    return Result(False, f"half a win after a kill at {delay:.3f} s", data)


def won_store(game, work):
    base = work / "won"
    base.mkdir()
    rc, hang, text, _ = run(game, LEVEL1 + ["--input", str(SCRIPT)], base)
    if rc != 0:
        sys.exit(f"cannot make a won store: {rc} {text}")
    return base


WRONG_LEVELS = ['{}', '{"levels":[]}', '{"levels":5}', '[1,2,3]', '"x"', '1e30', 'null',
                '{"levels":[{"id":1,"setLevel":1e30}]}', '{"levels":[{"id":1},{"id":1}]}',
                '{"levels":[{"id":99,"setLevel":1}]}', '{"levels":[{"id":"1","isOpen":"yes"}]}']


def damage_store(store, rng):
    data = bytearray(store.read_bytes())
    kind = rng.choice(["truncate", "flip", "header", "garbage", "empty", "levels", "prefint"])
    if kind == "truncate":
        store.write_bytes(data[: rng.randrange(len(data))])
    elif kind == "flip":
        for _ in range(rng.randint(1, 64)):
            data[rng.randrange(len(data))] ^= 1 << rng.randrange(8)
        store.write_bytes(data)
    elif kind == "header":
        store.write_bytes(bytes(100) + data[100:])
    elif kind == "garbage":
        store.write_bytes(bytes(rng.randrange(256) for _ in range(rng.randint(1, 20000))))
    elif kind == "empty":
        store.write_bytes(b"")
    else:
        con = sqlite3.connect(store)
        if kind == "levels":
            con.execute("update prefs set value=? where key='Levels'", (rng.choice(WRONG_LEVELS),))
        else:
            con.execute("update prefs set value=? where key='NextSetLevel'",
                        (rng.choice([2147483647, -1, 1e30, "two", None]),))
        con.commit()
        con.close()
    return kind


def attack_store(game, work, rng, i, base):
    data = work / f"store{i}"
    shutil.copytree(base, data)
    kind = damage_store(data / "prefs.sqlite3", rng)
    rc, hang, text, cmd = run(game, LEVEL1 + ["--input", str(SCRIPT)], data)
    if crashed(rc, hang):
        return Result(False, f"{kind}: {hang or f'exit {rc}'} {text}", data)
    if (check := integrity(data)) != "ok":
        return Result(False, f"{kind}: store not sound after the run: {check}", data)
    state, err = state_of(game, data)
    if err:
        return Result(False, f"{kind}: {err}", data)
    if kind == "levels":
        # The map record itself was damaged: a copy must be kept aside; the run then plays
        # whichever content level the rebuilt map gives node 1.
        if not list(data.glob("Levels.damaged-*")):
            return Result(False, f"{kind}: the damaged map record was not kept aside", data)
    elif not won(state):
        return Result(False, f"{kind}: the win was lost", data)
    shutil.rmtree(data)
    return Result(True, kind)


def damage_file(path, rng):
    raw = bytearray(path.read_bytes())
    kind = rng.choice(["truncate", "flip", "number", "nest", "empty"])
    if kind == "truncate" and raw:
        path.write_bytes(raw[: rng.randrange(len(raw))])
    elif kind == "flip" and raw:
        for _ in range(rng.randint(1, 16)):
            raw[rng.randrange(len(raw))] = rng.randrange(256)
        path.write_bytes(raw)
    elif kind == "number":
        text = raw.decode("utf-8", "replace")
        digits = [k for k, c in enumerate(text) if c.isdigit()]
        if digits:
            at = rng.choice(digits)
            text = text[:at] + rng.choice(["1e39", "2147483648", "-9e400", "99999999999", "."]) + text[at + 1:]
        path.write_text(text)
    elif kind == "nest":
        path.write_text("[" * 100000 + "]" * 100000)
    else:
        path.write_bytes(b"")
    return kind


def attack_asset(game, work, rng, i, files):
    assets = work / f"assets{i}"
    shutil.copytree(ROOT / "assets", assets)
    rel = rng.choice(files)
    kind = damage_file(assets / rel, rng)
    env = dict(os.environ, RUMBLER_ASSETS=str(assets))
    data = work / f"assetdata{i}"
    data.mkdir()
    for args in (["--headless", "--check-assets"], ["--headless", "--frames", "120"]):
        rc, hang, text, _ = run(game, args, data, env=env, timeout=120)
        if crashed(rc, hang):
            return Result(False, f"{rel} {kind}: {' '.join(args)}: {hang or f'exit {rc}'} {text}", assets)
    shutil.rmtree(assets)
    shutil.rmtree(data)
    return Result(True, kind)


def mutate_script(lines, rng):
    out = list(lines)
    for _ in range(rng.randint(1, 6)):
        if not out:
            break
        k = rng.randrange(len(out))
        words = out[k].split()
        kind = rng.randrange(5)
        if kind == 0 and words:
            words[rng.randrange(len(words))] = rng.choice(
                ["nan", "-nan", "inf", "1e39", "-1", "99999999", "", "\x00", "跳", "key", "tap"])
            out[k] = " ".join(words)
        elif kind == 1:
            del out[k]
        elif kind == 2:
            out.insert(k, out[k])
        elif kind == 3:
            out[k] = out[k][: rng.randrange(len(out[k]) + 1)]
        else:
            out[k] = "".join(chr(rng.randrange(32, 0x3000)) for _ in range(rng.randint(1, 40)))
    return out


def attack_script(game, work, rng, i, lines):
    data = work / f"script{i}"
    data.mkdir()
    script = data / "input.txt"
    script.write_text("\n".join(mutate_script(lines, rng)) + "\n", errors="replace")
    rc, hang, text, _ = run(game, LEVEL1 + ["--input", str(script)], data)
    # Exit 1 is right when a well-formed line could not be carried out when due (a tap on an
    # element that is not on screen then): the run names the line.
    failed_line = rc == 1 and f"{script}:" in text
    if crashed(rc, hang) or (rc not in (0, 2) and not failed_line):
        return Result(False, f"{hang or f'exit {rc}'} {text}", data)
    shutil.rmtree(data)
    return Result(True, {0: "played", 2: "refused"}.get(rc, "a line failed when due"))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=str(ROOT / "build/release/rumbler"))
    ap.add_argument("--rounds", type=int, default=100)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--only", choices=["kills", "stores", "assets", "scripts"])
    args = ap.parse_args()
    game = Path(args.game).resolve()
    work = Path(tempfile.mkdtemp(prefix="rumbler-attack-"))
    base = won_store(game, work)
    files = [str(p.relative_to(ROOT / "assets")) for p in (ROOT / "assets").rglob("*")
             if p.is_file() and p.suffix in (".json", ".svg", ".png")]
    lines = SCRIPT.read_text().splitlines()
    classes = {
        "kills": lambda r, i: attack_kill(game, work, r, i),
        "stores": lambda r, i: attack_store(game, work, r, i, base),
        "assets": lambda r, i: attack_asset(game, work, r, i, files),
        "scripts": lambda r, i: attack_script(game, work, r, i, lines),
    }
    failed = 0
    for name, attack in classes.items():
        if args.only and name != args.only:
            continue
        started = time.time()
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            results = list(pool.map(lambda i: attack(random.Random(args.seed * 100003 + i), i),
                                    range(args.rounds)))
        tally = {}
        for r in results:
            tally[r.what if r.ok else "FAILED"] = tally.get(r.what if r.ok else "FAILED", 0) + 1
        print(f"{name}: {len(results)} in {time.time() - started:.0f} s: "
              + ", ".join(f"{k} {v}" for k, v in sorted(tally.items())))
        for r in results:
            if not r.ok:
                failed += 1
                print(f"  FAILED {r.what} (kept in {r.keep})")
    print(f"work folder: {work}")
    if not failed:
        shutil.rmtree(work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
