"""Builders for the objects and components of scene and template files."""
import argparse
import json
import os
import sys


def obj(name, pos=None, comps=None, children=None, layer=None, active=None, rot=None, scale=None, tag=None,
        note=None):
    o = {"name": name}
    if note: o["note"] = note
    if active is not None: o["active"] = active
    if layer is not None: o["layer"] = layer
    if tag: o["tag"] = tag
    t = {}
    if pos is not None: t["position"] = pos
    if rot is not None: t["rotation"] = rot
    if scale is not None: t["scale"] = scale
    if t: o["transform"] = t
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o


def spr(name, order, **kw):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(kw)
    return c


def write_or_check(path, text, argv=None):
    """Writes `text` to `path`; with --check, compares instead and answers 1 when the committed
    file differs from what the script makes (a hand edit, or a script change not yet run)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="compare with the committed file, write nothing")
    args = parser.parse_args(argv)
    if not args.check:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return 0
    try:
        with open(path, "rb") as f:
            committed = f.read()
    except OSError as e:
        print("%s: %s" % (path, e), file=sys.stderr)
        return 1
    if committed == text.encode("utf-8"):
        return 0
    print("%s differs from what %s writes; run it and commit the result" % (path, sys.argv[0]), file=sys.stderr)
    return 1


def dump(value, indent=0, width=120):
    """JSON that keeps a value on one line when it fits, so the file reads like a hand-written one."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        inner = [pad + dump(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(inner) + "\n" + " " * indent + "]"
    inner = [pad + json.dumps(k, ensure_ascii=False) + ": " + dump(v, indent + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(inner) + "\n" + " " * indent + "}"


def write_template(path, header, value, argv=None):
    """Writes (or with --check compares) a generated template: its header comment, then `value`."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return write_or_check(path, header + dump(value) + "\n", argv)
