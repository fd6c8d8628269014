#!/usr/bin/env python3
"""Writes assets/prefabs/Tutorial/HelpPlane.json, the help overlay, from the page texts and
pictures in assets/tutorial/help_pages.json.

Run it after changing the pages: python3 tools/authoring/help_plane_prefab.py
With --check it writes nothing and exits 1 when the committed file differs.
"""
import json
import os
import sys

from scene_json import write_template

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PAGES = os.path.join(ROOT, "assets", "tutorial", "help_pages.json")
OUT = os.path.join(ROOT, "assets", "prefabs", "Tutorial", "HelpPlane.json")

BROWN = [0.35, 0.23, 0.16, 1]
BLUE = [0.12, 0.31, 0.63, 1]
WHITE = [1, 1, 1, 1]
MIDDLE_LEFT, MIDDLE_CENTER = 3, 4
PANEL = [1560, 960]
HOME_ROWS = [(110, 5), (-210, 4)]  # y of each row of home buttons and how many it holds
HOME_SPACING = 290


def rect(pos=None, size=None, full=False):
    r = {"type": "RectTransform"}
    if full:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
        return r
    if pos: r["anchoredPosition"] = pos
    if size: r["sizeDelta"] = size
    return r


def image(art=None, color=None, touch=False, aspect=False):
    i = {"type": "Image"}
    if art: i["sprite"] = art
    if color: i["color"] = color
    if aspect: i["preserveAspect"] = True
    if not touch: i["raycastTarget"] = False
    return i


def node(name, comps, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    o["components"] = comps
    if children: o["children"] = children
    return o


def text(words, size, color, align, bold=False, wrap=True):
    t = {"type": "Text", "text": words, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold: t["bold"] = True
    if not wrap: t["wrap"] = False
    return t


def words(name, pos, size, both, font, color, align=MIDDLE_CENTER, bold=False, wrap=True):
    """A text in both languages: ChangeCnOrEn shows the one of the game's language."""
    return node(name, [rect(pos, size), {"type": "ChangeCnOrEn"}],
                [node(lang, [rect(full=True), text(both[lang], font, color, align, bold, wrap)]) for lang in ("cn", "en")])


def button(name, pos, size, art, keep_scale=False, children=None):
    press = {"type": "CanvasButton"}
    if keep_scale: press["closeScaleChange"] = True
    return node(name, [rect(pos, size), image(art, touch=True), press], children)


def home_page(key, page, pages):
    devices = [k for k in pages if k != key]
    tiles, i = [], 0
    for y, count in HOME_ROWS:
        for col in range(count):
            device = devices[i]
            x = (col - (count - 1) / 2) * HOME_SPACING
            tiles.append(button(device, [x, y], [230, 230], "tutorial/tile", keep_scale=True, children=[
                node("icon", [rect(None, [170, 170]), image(pages[device]["icon"], aspect=True)]),
                words("Label", [0, -155], [290, 70], pages[device]["title"], 38, BLUE, bold=True, wrap=False)]))
            i += 1
    return node(key, [rect(full=True)], [
        node("背景", [rect(None, PANEL), image("hud/panel")]),
        words("Title", [0, 390], [1200, 120], page["title"], 80, BROWN, bold=True),
        words("Hint", [0, 290], [1300, 80], page["steps"][0], 44, BROWN)] + tiles,
        note="the home page: tap a device once to choose it, again to open its page")


def piece(i, p):
    extra = {"transform": {"rotation": p["rotation"]}} if p.get("rotation") else {}
    return node("%d" % i, [rect(p["at"], p["size"]), image(p["art"], aspect=True)], **extra)


def steps(page):
    count = len(page["steps"])
    rows = []
    for i, step in enumerate(page["steps"]):
        y = (count - 1) / 2 * 200 - i * 200
        rows.append(node("步骤%d" % (i + 1), [rect([0, y], [680, 190])], [
            node("badge", [rect([-280, 0], [110, 110]), image("tutorial/step_badge")],
                 [node("number", [rect(full=True), text(str(i + 1), 60, WHITE, MIDDLE_CENTER, bold=True)])]),
            words("Text", [45, 0], [510, 190], step, 44, BROWN, align=MIDDLE_LEFT)]))
    return rows


def device_page(key, page):
    return node(key, [rect(full=True)], [
        node("背景", [rect(None, PANEL), image("hud/panel")]),
        words("Title", [0, 390], [1200, 120], page["title"], 76, BROWN, bold=True),
        node("图", [rect([-350, -40], [720, 620]), image("tutorial/picture_back")],
             [piece(i, p) for i, p in enumerate(page["picture"])]),
        node("步骤", [rect([410, -20], [680, 640])], steps(page)),
        button("home", [655, -375], [130, 130], "hud/btn_home")], active=False)


def prefab():
    with open(PAGES, encoding="utf-8") as f:
        pages = json.loads("\n".join(l for l in f.read().splitlines() if not l.lstrip().startswith("//")))
    tip = [home_page(k, p, pages) if k == "首页" else device_page(k, p) for k, p in pages.items()]
    return {
        "name": "HelpPlane",
        "note": "The help overlay. Paints over the level, its HUD and the dialogue bubble; while a page is open the dimmed backdrop takes every tap.",
        "components": [{"type": "Canvas", "sortingOrder": 30},
                       {"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
                       {"type": "ScreenAudoChange"}, {"type": "GraphicRaycaster"}, {"type": "HelpPlane"}],
        "children": [node("HelpTip", [rect(full=True), image(color=[0.1, 0.08, 0.22, 0.7], touch=True)], [
            node("Tip", [rect(full=True)], tip),
            button("close", [700, 400], [150, 150], "hud/btn_close")], active=False)]}


HEADER = ("// Written by tools/authoring/help_plane_prefab.py from assets/tutorial/help_pages.json: edit those\n"
          "// and run the script. The help overlay: a home page with a button per device and a page per device.\n")


def main(argv=None):
    return write_template(OUT, HEADER, prefab(), argv)


if __name__ == "__main__":
    sys.exit(main())
