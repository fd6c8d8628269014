"""Builders for the objects and components of scene and template files."""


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
