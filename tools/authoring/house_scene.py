#!/usr/bin/env python3
"""Writes assets/scenes/House.json, the garage and its map, StartTeachHouse.json, the same garage
under the guide of the first visit (start_teach_guide.py), and assets/art/map/road_<k>.svg, the
road that joins the map's 45 nodes along the progression graph, one picture per map region (a
picture no wider than the screen is drawn from a cached copy while the map scrolls).

Run it after changing the layout: python3 tools/authoring/house_scene.py
With --check it writes nothing and fails when a committed file differs from what it would write.
"""
import json
import os
import sys

from vehicle_hooks import HOOKS, PAINT_NAMES, PAINT_SIZE

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SCENE = os.path.join(ROOT, "assets", "scenes", "House.json")
TEACH_SCENE = os.path.join(ROOT, "assets", "scenes", "StartTeachHouse.json")
ROAD = os.path.join(ROOT, "assets", "art", "map", "road_%d.svg")

REGION_W = 1840            # canvas units per map region
MAP_W = 3 * REGION_W       # 5520: at the 1920 reference the scroll limit is (5520 - 1920) / 2 = 1800
MAP_H = 1080
NODE_SIZE = 150
BROWN = [0.35, 0.23, 0.16, 1]

# Node positions inside their region, x from its left edge and y from the bottom (canvas units).
NODES = {
    # forest: two rows and a spur, left to right
    1: (250, 800), 2: (520, 830), 3: (790, 800), 4: (1100, 830), 5: (1410, 800),
    8: (300, 540), 9: (700, 560), 10: (1100, 560), 11: (1450, 540),
    12: (380, 280), 13: (750, 300), 14: (1100, 270), 15: (1420, 270),
    6: (1700, 560), 7: (1710, 820),
    # desert
    16: (170, 820), 17: (480, 840), 18: (790, 800),
    24: (200, 540), 25: (500, 520), 26: (820, 540),
    19: (1100, 720), 20: (1410, 740), 21: (1720, 720),
    29: (900, 280), 30: (1200, 270), 27: (1420, 470), 28: (1720, 450),
    22: (1700, 200), 23: (1440, 150),
    # snow mountain
    31: (170, 820), 32: (460, 820), 33: (760, 860), 34: (1060, 830), 35: (1060, 560),
    39: (620, 560), 38: (380, 320), 43: (700, 230), 44: (1000, 290), 40: (1320, 480),
    36: (1360, 800), 37: (1660, 840), 41: (1480, 270), 42: (1720, 560), 45: (1730, 250),
}

# Which nodes a completion opens (the game's progression table); the road runs along every pair.
OPENS = {
    1: [2, 8], 2: [1, 3], 3: [2, 4, 9], 4: [3, 5, 10], 5: [4, 11], 6: [11, 7], 7: [6], 8: [1, 9, 12],
    9: [3, 8, 13], 10: [4, 13, 14], 11: [5, 6, 15], 12: [8, 13], 13: [12, 9, 14, 10], 14: [10, 13, 15],
    15: [14, 11], 16: [17, 24], 17: [16, 25, 18], 18: [17, 26], 19: [26, 20], 20: [19, 27, 21],
    21: [20, 28], 22: [28, 23], 23: [22], 24: [16, 25], 25: [17, 24, 26], 26: [25, 18, 29, 19],
    27: [20, 30, 28], 28: [21, 22, 27], 29: [26, 30], 30: [27, 29], 31: [32], 32: [31, 33, 39],
    33: [32, 34], 34: [33, 35], 35: [34, 39, 40], 36: [37, 40], 37: [36, 42], 38: [39, 43],
    39: [35, 32, 38], 40: [35, 36, 41, 44], 41: [40, 42], 42: [37, 41, 45], 43: [38, 44], 44: [43, 40],
    45: [42],
}

# The road across a region's edge: from the last node of one map to the first of the next.
CROSSINGS = [(7, 16), (23, 31)]


def map_xy(node):
    """The node's place on the whole map picture, from its bottom-left corner; the rows are pressed
    a little towards the bottom, so the buttons at the screen's top corners cover no node."""
    x, y = NODES[node]
    return ((node - 1) // 15 * REGION_W + x, round(100 + (y - 130) * 0.8))


def anchored(node):
    """The node's anchored position on the map content (pivot at its centre)."""
    x, y = map_xy(node)
    return [x - MAP_W // 2, y - MAP_H // 2]


def edges():
    pairs = sorted({tuple(sorted((a, b))) for a, nexts in OPENS.items() for b in nexts})
    return pairs + CROSSINGS


def road_svg(k):
    def pt(node):
        x, y = map_xy(node)
        return x, MAP_H - y

    paths = []
    for a, b in edges():
        (x1, y1), (x2, y2) = pt(a), pt(b)
        # a gentle bend, always to the same side of the straight line, so crossings stay rare
        mx, my = (x1 + x2) / 2 + (y2 - y1) * 0.12, (y1 + y2) / 2 - (x2 - x1) * 0.12
        paths.append("M%d %d Q%d %d %d %d" % (x1, y1, mx, my, x2, y2))
    d = " ".join(paths)
    return ("<!-- The map's road in region %d: every pair of neighbouring nodes joined by a soft curve; written by "
            "tools/authoring/house_scene.py. Size: %d x %d canvas units. Pivot: centre. -->\n"
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d 0 %d %d">\n'
            '<path d="%s" fill="none" stroke="#8a5a32" stroke-width="58" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="#f2cf8f" stroke-width="44" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-dasharray="18 30" opacity="0.8"/>\n'
            "</svg>\n") % (k, REGION_W, MAP_H, REGION_W, MAP_H, k * REGION_W, REGION_W, MAP_H, d, d, d)


# --- scene building blocks ---------------------------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (0, 0), ((0, 0), (1, 1)))


def image(sprite=None, color=None, raycast=True):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    return c


def node(name, comps=None, children=None, active=None, note=None, scale=None):
    o = {"name": name}
    if note:
        o["note"] = note
    if active is not None:
        o["active"] = active
    if scale is not None:
        o["transform"] = {"scale": scale}
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def pic(name, sprite, pos, size, active=None, color=None, anchor=None):
    return node(name, [rect(pos, size, anchor), image(sprite, color, raycast=False)], active=active)


def words(name, pos, size, cn, en, font, color=BROWN, anchor=None):
    """A text shown in the player's language: a "cn" and an "en" child."""
    def text(t, f):
        return {"type": "Text", "text": t, "fontSize": f, "bold": True, "alignment": 4, "wrap": False,
                "color": color, "raycastTarget": False}
    return node(name, [rect(pos, size, anchor), {"type": "ChangeCnOrEn"}], [
        node("cn", [stretch(), text(cn, font)]),
        node("en", [stretch(), text(en, font * 0.9)]),
    ])


def button(name, sprite, pos, size, children=None, active=None, anchor=None, note=None):
    return node(name, [rect(pos, size, anchor), image(sprite), {"type": "CanvasButton"}], children,
                active=active, note=note)


# --- the garage --------------------------------------------------------------------------------

VARIANTS = ["forest", "desert", "snow"]
WHEEL_TINTS = [[1, 1, 1, 1], [1, 0.86, 0.62, 1], [0.78, 0.9, 1, 1]]
COLOURS = ["ff5b5b", "ff9f1c", "ffd93d", "5ccf4a", "2ec4b6", "3a86ff", "8e5cff", "ff70a6", "ffffff", "6b4a3a"]
# Items a rewarded ad may unlock where an ad service exists (without one they are simply there).
AD_COLOURS = {6: "解锁颜色_紫", 7: "解锁颜色_粉"}
COLLECTIBLES = 8
CAR_POS = (-200, -40)
CAR_SIZE = (1000, 433)  # the 1200 x 520 shell picture, scaled
WHEEL_XS = [-340, -160, 180, 350]
WHEEL_Y = -225


def wheels(name, shade, lift):
    """One wheel set per vehicle variant: the far side's (shaded, a little higher) or the near side's."""
    sets = []
    for k, tint in enumerate(WHEEL_TINTS):
        colour = [round(c * shade, 3) for c in tint[:3]] + [1]
        sets.append(node(str(k), [stretch()],
                         [pic("轮%d" % i, "vehicle/wheel", (x + lift, WHEEL_Y + lift), (150, 150), color=colour)
                          for i, x in enumerate(WHEEL_XS)],
                         active=k == 0))
    return node(name, [rect(CAR_POS, CAR_SIZE)], sets)


BRUSH_RADIUS = 12  # painting pixels: a child's fingertip on a phone


def draw_car():
    """The painting plane: per variant its shell (drawn by CarShow; here only its outline for the cut
    at saving) and the painting layer at the shell picture's own pixel size, scaled onto it."""
    scale = round(CAR_SIZE[0] / PAINT_SIZE[0], 5)
    shells = [node(str(k), [stretch(), image("vehicle/shell_%s" % v, [1, 1, 1, 0], raycast=False),
                            {"type": "SaveGraffiti", "saveName": PAINT_NAMES[k]}], [
        node("drow", [rect((0, 0), PAINT_SIZE), {"type": "RawImage", "color": [1, 1, 1, 1]},
                      {"type": "PaintingGraffiti", "color": hex_color(COLOURS[0]), "radius": BRUSH_RADIUS}],
             scale=[scale, scale, 1], active=False),
    ], active=k == 0) for k, v in enumerate(VARIANTS)]
    return node("DrawCar", [rect(CAR_POS, CAR_SIZE), {"type": "DrawCarPlane"}], shells,
                note="the painting plane: a painting layer over each variant's shell, shown on the paint tab")


# The cut-away's parts: each device where it sits on the vehicle (centre from the vehicle's
# centre, size; canvas units). The device showcase fits the new device into the same places.
CAR_INSIDE_PARTS = [
    ("动力装置", "vehicle/power", (-330, -60), (120, 120)),
    ("燃料装置", "vehicle/fuel", (-150, -60), (130, 130)),
    ("刹车", "vehicle/brake", (-330, 90), (90, 90)),
    ("减压装置", "vehicle/pressure", (30, -60), (120, 120)),
    ("喷气口", "garage/jet", (-540, -120), (90, 90)),
    ("前牵引", "vehicle/traction_front", (560, -200), (120, 90)),
    ("后牵引", "vehicle/traction_back", (-560, -200), (120, 90)),
    ("修理装置", "vehicle/repair", (200, 90), (110, 110)),
    ("灭火装置", "vehicle/extinguisher", (360, 90), (100, 110)),
    ("收集室", "vehicle/gather", (-150, 110), (150, 110)),
    ("风帆", "vehicle/sail", (120, 300), (200, 170)),
    ("风向标", "vehicle/wind_vane", (330, 290), (90, 110)),
]


def car_inside():
    """The cut-away: each device where it sits on the vehicle; locked ones are hidden at start."""
    parts = CAR_INSIDE_PARTS
    children = [pic(n, s, p, z) for n, s, p, z in parts]
    children.append(node("收集室外壳", [rect((-150, 110), (170, 130))],
                         [pic("收集室外壳", "vehicle/collect_shell", (0, 0), (170, 130))]))
    return node("CarInside", [rect(CAR_POS, CAR_SIZE), {"type": "ShowCarInsidePlane"}], children,
                note="the vehicle's devices; ShowCarInsidePlane hides those not unlocked yet")


def palette_item(k, sprite, size, color=None, count=False, ads=None, tag=None, show=None):
    own = image(sprite, (color or [1, 1, 1, 1])[:3] + [0])
    comps = [rect((0, 0), size), own, {"type": "CanvasButton"}]
    tools = {"type": "SelectTools"}
    if ads:
        tools["adsName"] = ads
    comps.append(tools)
    if tag:
        comps.append({"type": "GetTag", "mainTags": [{"key": "Color", "value": tag}]})
    children = [
        pic("select", "garage/item_select", (0, 0), (size[0] + 30, size[1] + 30), active=False),
        show or pic("show", sprite, (0, 0), size, color=color),
        pic("needAds", "garage/lock_badge", (size[0] / 2 - 20, size[1] / 2 - 20), (64, 64), active=False),
        node("lock", [rect((0, 0), size)], [node("lockText", [rect((0, 0), size), {"type": "Text", "text": "", "raycastTarget": False}])],
             active=False),
    ]
    if count:
        children.append(pic("TextBack", "garage/count_back", (size[0] / 2 - 16, -size[1] / 2 + 16), (78, 60)))
        children.append(node("Text", [rect((size[0] / 2 - 16, -size[1] / 2 + 16), (78, 60)),
                                      {"type": "Text", "text": "0", "fontSize": 40, "bold": True, "alignment": 4,
                                       "wrap": False, "color": [1, 1, 1, 1], "raycastTarget": False}]))
    else:
        children.append(node("Text", [rect((0, 0), (0, 0)), {"type": "Text", "text": "", "raycastTarget": False}]))
    return node(str(k), comps, children)


def grid(items, cols, cell, height):
    """Rows from the top of a content `height` units high (items are placed from its centre)."""
    placed = []
    for i, item in enumerate(items):
        r, c = divmod(i, cols)
        item["components"][0]["anchoredPosition"] = [(c - (cols - 1) / 2) * cell[0], height / 2 - cell[1] / 2 - r * cell[1]]
        placed.append(item)
    return placed


GROUP_H = 640  # canvas units of a tab's group, between the tabs and the painting buttons


def tool_group(name, items, cols, cell, rows):
    height = rows * cell[1]
    return node(name, [rect((0, -50), (500, GROUP_H))], [
        node("Viewport", [rect((0, 0), (500, GROUP_H)), {"type": "RectMask"}], [
            node("Content", [rect((0, GROUP_H / 2), (500, height), pivot=(0.5, 1))],
                 grid(items, cols, cell, height)),
        ]),
    ])


def select_plane():
    colours = [palette_item(k, "garage/swatch", (130, 130), color=hex_color(c), ads=AD_COLOURS.get(k), tag=c)
               for k, c in enumerate(COLOURS)]
    matters = [palette_item(k, "items/collectible_%d" % k, (140, 140), count=True,
                            show=key_picture("show", (140, 140)) if k == 0 else None) for k in range(COLLECTIBLES)]
    cars = [palette_item(k, "vehicle/shell_%s" % v, (400, 173)) for k, v in enumerate(VARIANTS)]
    tabs = []
    for k, (icon, cn, en) in enumerate([("garage/tab_paint", "涂色", "Paint"), ("garage/tab_items", "收藏", "Treasures"),
                                         ("garage/tab_car", "车型", "Cars")]):
        # the highlight glows behind the tab's picture, so the picture is a child drawn after it
        tabs.append(node(str(k), [rect((-165 + 165 * k, 0), (150, 150)), image(color=[1, 1, 1, 0]),
                                  {"type": "CanvasButton"}, {"type": "SelectTips"}],
                         [pic("select", "garage/tab_select", (0, 0), (176, 176), active=False),
                          pic("Icon", icon, (0, 0), (150, 150)),
                          words("Label", (0, -100), (170, 50), cn, en, 36, [1, 1, 1, 1])]))
    paint_buttons = [
        button("Revocation", "garage/btn_undo", (-160, -430), (130, 130)),
        button("ClearAll", "garage/btn_clear", (0, -430), (130, 130)),
        button("SaveGraffiti", "garage/btn_save", (160, -430), (130, 130)),
    ]
    return node("SelectPlane", [rect((-300, 0), (560, 1020), ((1, 0.5), (1, 0.5))), {"type": "SelectPlane"}], [
        pic("Panel", "garage/palette", (0, 0), (560, 1020)),
        node("Tips", [rect((0, 400), (500, 170))], tabs),
        node("Tools", [rect((0, 0), (500, GROUP_H))], [
            tool_group("0", colours, 3, (160, 160), 4),
            tool_group("1", matters, 3, (160, 170), 3),
            tool_group("2", cars, 1, (0, 210), 3),
        ]),
    ] + paint_buttons, note="the palette at the right edge: three tabs and their groups")


def key_picture(name, size, active=None):
    """The key item's picture with a small tag of the next new level's end-station machine."""
    tag = (size[0] * 0.3, -size[1] * 0.28)
    return node(name, [rect((0, 0), size), image("items/collectible_0", raycast=False), {"type": "DragKey"}],
                [pic(str(m), "station/machine_fixed_%d" % m, tag, (size[0] * 0.5, size[1] * 0.5), active=False)
                 for m in range(4)], active=active)


def collectible_pictures(size):
    """One picture per collectible number, all hidden: a hook's or the dragged picture's content."""
    return [key_picture("0", size, active=False)] + [
        pic(str(k), "items/collectible_%d" % k, (0, 0), size, active=False) for k in range(1, COLLECTIBLES)]


def drag_matter():
    hooks = [node(str(k), [rect(pos, (110, 110)), image("garage/hook_spot"), {"type": "CanvasButton"}],
                  collectible_pictures((100, 100))) for k, pos in enumerate(HOOKS)]
    dragged = node("TakeMatter", [rect((0, 0), (130, 130)), {"type": "DragMatter"}], collectible_pictures((130, 130)))
    return node("DragMatter", [rect(CAR_POS, CAR_SIZE), {"type": "DragMatterPlane"}], hooks + [dragged], active=False,
                note="the hanging plane over the vehicle: its hooks (a tap takes an item off) and, last, the picture "
                     "dragged from the palette; drawn over the palette so the picture is seen as it leaves it")


def hex_color(h):
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1]


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def dragon_armature(body):
    """Idle breathing and three tap moves of a dragon's body."""
    return {"type": "Armature", "animationName": "1_Standby", "animations": [
        {"name": "1_Standby", "duration": 2.0, "playTimes": 0, "tracks": [
            track(body, "scale", [[0, 1, 1], [1.0, 1.03, 0.97], [2.0, 1, 1]])]},
        {"name": "4_happey", "duration": 0.8, "playTimes": 1, "tracks": [
            track(body, "position", [[0, 0, 0], [0.2, 0, 60], [0.4, 0, 0], [0.6, 0, 30], [0.8, 0, 0]])]},
        {"name": "5_wave", "duration": 1.0, "playTimes": 1, "tracks": [
            track(body, "rotation", [[0, 0], [0.25, 8], [0.5, -8], [0.75, 8], [1.0, 0]])]},
        {"name": "6_laugh", "duration": 0.9, "playTimes": 1, "tracks": [
            track(body, "scale", [[0, 1, 1], [0.15, 1.12, 0.9], [0.3, 0.95, 1.08], [0.45, 1.1, 0.92],
                                  [0.6, 0.97, 1.05], [0.9, 1, 1]])]},
    ]}


def walk_state(path, start):
    x, y = start
    return {"name": "Walk", "length": 4.0, "next": "Idle", "tracks": [
        track(path, "position", [[0, x, y], [1.5, x + 220, y], [2.5, x + 220, y], [4.0, x, y]])]}


def talking_dragon():
    bubble = node("TalkTip", [rect((210, 300), (0, 0))], [
        node("talkTip", [rect((0, 0), (560, 220)), image("garage/bubble", raycast=False)], [
            node("talk", [rect((0, 12), (480, 160)),
                          {"type": "Text", "text": "", "fontSize": 38, "bold": True, "alignment": 4, "wrap": True,
                           "color": BROWN, "raycastTarget": False}]),
        ]),
    ], active=False)
    return node("TalkDragon", [rect((170, 0), (0, 0), ((0, 0), (0, 0))),
                               {"type": "Animator", "defaultState": "Idle",
                                "states": [{"name": "Idle", "length": 1.0, "loop": True},
                                           walk_state("Dragon", (0, 230)),
                                           {"name": "Talk", "length": 5.0, "next": "Idle",
                                            "tracks": [track("TalkTip", "active", [[0, 1], [4.9, 0]])]}],
                                "transitions": [{"from": "Idle", "trigger": "Walk", "to": "Walk"},
                                                {"from": "Idle", "trigger": "Talk", "to": "Talk"}]},
                               {"type": "HouseDragonAnim"}], [
        node("Dragon", [rect((0, 230), (300, 330)), image("garage/dragon_green_shadow", raycast=True),
                        {"type": "CanvasButton"}], [
            node("wait", [stretch()], [
                node("Armature", [stretch(), dragon_armature("Body")], [
                    node("Body", [rect((0, -165), (300, 330), pivot=(0.5, 0)), image("garage/dragon_green", raycast=False)]),
                ]),
            ]),
        ]),
        bubble,
    ], note="the talking dragon: taps make it wave, now and then it walks or says a driving hint")


def blue_dragon():
    return node("BlueDragon", [rect((1170, 0), (0, 0), ((0, 0), (0, 0))),
                               {"type": "Animator", "defaultState": "Idle",
                                "states": [{"name": "Idle", "length": 1.0, "loop": True},
                                           walk_state("Anim", (0, 190))],
                                "transitions": [{"from": "Idle", "trigger": "Walk", "to": "Walk"}]},
                               {"type": "HouseBlueDragonAnim"}], [
        node("Anim", [rect((0, 190), (230, 250)), image("garage/dragon_blue_shadow"), {"type": "CanvasButton"}], [
            node("Wait", [stretch(), dragon_armature("Body")], [
                node("Body", [rect((0, -125), (230, 250), pivot=(0.5, 0)), image("garage/dragon_blue", raycast=False)]),
            ]),
        ]),
    ], note="the blue dragon: idles, walks now and then, waves when tapped")


def house():
    return node("House", [stretch(), {"type": "HousePlane"}], [
        pic("Back", "garage/back", (0, 0), (1920, 1080)),
        pic("CarShadow", "garage/car_shadow", (CAR_POS[0], CAR_POS[1] - 250), (1200, 90)),
        wheels("CarWheelShowBack", 0.7, 14),
        node("CarShow", [rect(CAR_POS, CAR_SIZE)], [
            node("Shell", [stretch()], [pic(str(k), "vehicle/shell_%s" % v, (0, 0), CAR_SIZE, active=k == 0)
                                        for k, v in enumerate(VARIANTS)]),
        ]),
        draw_car(),
        car_inside(),
        wheels("CarWheelShowFront", 1, 0),
        talking_dragon(),
        blue_dragon(),
        select_plane(),
        drag_matter(),
        button("BackMap", "garage/btn_map", (-760, -250), (250, 250), [
            words("Label", (0, -150), (300, 60), "去地图", "Map", 46, BROWN),
        ], active=False, anchor=((1, 1), (1, 1)), note="to the map, once the key item hangs on the vehicle"),
        pic("HandAnim", "garage/hand", (-660, -350), (150, 150), active=False, anchor=((1, 1), (1, 1))),
        node("SettingsBtn", [rect((120, -120), (170, 170), ((0, 1), (0, 1))), image("hud/btn_settings"),
                             {"type": "CanvasButton"}, {"type": "SettingsButton"}],
             note="opens the settings over the garage"),
    ], note="the garage plane: the vehicle from the side, the two dragons and the palette")


# --- the map -----------------------------------------------------------------------------------

REGIONS = [("forest", "森林", "Forest"), ("desert", "沙漠", "Desert"), ("snow", "雪山", "Snow Mountain")]


def level_button(n):
    return node(str(n), [rect(anchored(n), (NODE_SIZE, NODE_SIZE)), image("map/node"), {"type": "CanvasButton"},
                         {"type": "LevelBtn"}], [
        pic("isDone", "map/node_done", (0, 0), (NODE_SIZE, NODE_SIZE), active=False),
        node("Text", [rect((0, 4), (NODE_SIZE, NODE_SIZE)),
                      {"type": "Text", "text": "", "fontSize": 64, "bold": True, "alignment": 4, "wrap": False,
                       "color": [1, 1, 1, 1], "raycastTarget": False}]),
        node("Machine", [rect((70, -62), (100, 75))],
             [pic(str(m), "station/machine_fixed_%d" % m, (0, 0), (100, 75), active=False) for m in range(4)]),
        pic("isLock", "map/node_locked", (0, 0), (NODE_SIZE, NODE_SIZE), active=False),
        pic("Anim", "map/head", (0, 150), (130, 130), active=False),
    ])


def map_plane():
    regions = [pic("Region_%s" % r, "map/%s" % r, (k * REGION_W + REGION_W / 2 - MAP_W / 2, 0), (REGION_W + 4, MAP_H))
               for k, (r, _, _) in enumerate(REGIONS)]
    # the landscape turns softly from one region into the next
    seams = [pic("Seam_%s" % r, "map/seam_%s" % r, (k * REGION_W - MAP_W / 2, 0), (420, MAP_H))
             for k, (r, _, _) in enumerate(REGIONS) if k > 0]
    titles = [words("Title_%s" % r, (k * REGION_W + REGION_W / 2 - MAP_W / 2, 470), (600, 90), cn, en, 64, [1, 1, 1, 1])
              for k, (r, cn, en) in enumerate(REGIONS)]
    # the forest end is in view until a node has been chosen
    content = node("Map", [rect((MAP_W // 2 - 960, 0), (MAP_W, MAP_H)), image(color=[0.55, 0.8, 0.45, 1]), {"type": "SetMovePosMax"}],
                   regions + seams + [pic("Road%d" % k, "map/road_%d" % k, (k * REGION_W + REGION_W / 2 - MAP_W / 2, 0), (REGION_W, MAP_H))
                              for k in range(len(REGIONS))] + titles + [
                       node("LevelBtns", [rect((0, 0), (MAP_W, MAP_H))], [level_button(n) for n in range(1, 46)]),
                       pic("Anim", "map/head", anchored(1)[:1] + [anchored(1)[1] + 150], (130, 130), active=False),
                   ])
    return node("Map", [stretch(), {"type": "MapPlane"}], [
        node("Scroll View", [stretch(), {"type": "ScrollRect", "content": "./Viewport/Map", "vertical": False,
                                         "movementType": 0, "inertia": False}], [
            node("Viewport", [stretch(), {"type": "RectMask"}], [content]),
        ]),
        button("GoToHouse", "hud/btn_home", (120, -120), (170, 170), [
            words("Label", (0, -115), (260, 56), "回车库", "Garage", 42, [1, 1, 1, 1]),
        ], anchor=((0, 1), (0, 1))),
        button("GoToGame", "hud/btn_play", (-200, 250), (240, 240), [
            words("Label", (0, -168), (300, 60), "出发！", "Go!", 50, [1, 1, 1, 1]),
        ], active=False, anchor=((1, 0), (1, 0)), note="pulses; shown once a node is chosen"),
    ], active=False, note="the map: forest, desert and snow mountain as one picture; drag to scroll")


def ui_scene(note, canvas_comps, planes, extra_objects):
    """A scene laid out for 1920 x 1080: the camera, one canvas holding the planes, then other objects."""
    return {
        "note": note,
        "settings": {"background": "#ffe3b8"},
        "objects": [
            {"name": "Main Camera", "tag": "MainCamera",
             "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": [1, 0.89, 0.72, 1]}]},
            node("Canvas", [{"type": "Canvas", "sortingOrder": 0},
                            {"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
                            {"type": "ScreenAudoChange"}, {"type": "GraphicRaycaster"}] + canvas_comps,
                 planes),
        ] + extra_objects,
    }


def scene():
    return ui_scene("The garage hub and the map, laid out for 1920 x 1080. Buttons are at least 130 units across.",
                    [{"type": "MenuController"}, {"type": "MenuKeys"}], [house(), map_plane()],
                    [{"prefab": "Editor/EditorAids", "name": "EditorAids"},
                     {"prefab": "Settings/SettingsPlane", "name": "SettingsPlane"}])


def scene_text():
    return ("// The garage and the map; written by tools/authoring/house_scene.py.\n" +
            json.dumps(scene(), ensure_ascii=False, indent=1) + "\n")


def teach_scene_text():
    from start_teach_guide import teach_scene
    return ("// The first garage visit; written by tools/authoring/house_scene.py.\n" +
            json.dumps(teach_scene(scene()), ensure_ascii=False, indent=1) + "\n")


def main():
    outputs = {SCENE: scene_text(), TEACH_SCENE: teach_scene_text()}
    for k in range(len(REGIONS)):
        outputs[ROAD % k] = road_svg(k)
    if "--check" in sys.argv:
        stale = [p for p, text in outputs.items()
                 if not os.path.exists(p) or open(p, encoding="utf-8").read() != text]
        for p in stale:
            print("stale: %s (run tools/authoring/house_scene.py)" % os.path.relpath(p, ROOT))
        return 1 if stale else 0
    for p, text in outputs.items():
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
