#!/usr/bin/env python3
"""Writes assets/scenes/title.json, the scene the game opens on: the title with its pulsing start
button and, hidden behind it, the opening story of four animated pictures.

Run it after changing the layout: python3 tools/authoring/title_scene.py
With --check it writes nothing and fails when the committed file differs from what it would write.
"""
import json
import os
import sys

from house_scene import BROWN, button, image, node, pic, rect, stretch, ui_scene, words
from scene_json import write_or_check

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
PANEL = (1500, 844)
PANEL_Y = 70
WHITE = [1, 1, 1, 1]

# One line under each picture, read from the story's own file (the build speaks the same lines).
def read_captions():
    path = os.path.join(ROOT, "assets", "tutorial", "story.json")
    with open(path, encoding="utf-8") as f:
        lines = json.loads("\n".join(l for l in f.read().splitlines() if not l.lstrip().startswith("//")))
    return list(zip(lines["cn"], lines["en"]))


CAPTIONS = read_captions()
# Seconds each picture's state lasts; the story waits 2, 2, 2 and 3 s before the next.
LENGTHS = [2, 2, 2, 3]


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def caption(k):
    cn, en = CAPTIONS[k]
    return node("Caption", [rect((0, -PANEL[1] / 2 - 20), (1400, 130))], [
        pic("Back", "story/caption", (0, 0), (1400, 130)),
        words("Line", (0, 0), (1340, 110), cn, en, 50, BROWN),
    ])


def panel(k, backdrop, figures):
    return node("Panel_%d" % (k + 1), [rect((0, PANEL_Y), PANEL)],
                [pic("Picture", backdrop, (0, 0), PANEL)] + figures + [caption(k)], active=False)


def panels():
    island = panel(0, "story/island", [
        pic("Windmill", "station/machine_fixed_0", (330, 10), (220, 220)),
        pic("Pump", "station/machine_fixed_1", (-330, -30), (180, 180)),
    ])
    storm = panel(1, "story/storm", [
        pic("Windmill", "station/machine_broken_0", (330, 10), (220, 220)),
        pic("Pump", "station/machine_broken_1", (-330, -30), (180, 180)),
        pic("Spark1", "story/spark", (380, 110), (120, 120), active=False),
        pic("Spark2", "story/spark", (-290, 60), (110, 110), active=False),
    ])
    gift = panel(2, "garage/back", [
        pic("Frame", "story/frame", (0, 0), PANEL),
        pic("Rumbler", "vehicle/shell_forest", (-250, -120), (620, 269)),
        pic("GreenDragon", "garage/dragon_green", (250, -150), (220, 242)),
        pic("BlueDragon", "garage/dragon_blue", (520, -170), (180, 196)),
        pic("Pim", "driver/pim_full", (100, -200), (110, 171)),
        pic("Kit", "vehicle/repair_tool", (160, -170), (110, 110)),
    ])
    road = panel(3, "story/road", [
        pic("Machine", "station/machine_broken_2", (520, 20), (120, 120)),
        pic("Rumbler", "vehicle/shell_forest", (-230, -150), (460, 199)),
    ])
    return [island, storm, gift, road]


def state(k):
    """Picture k (0 = none yet) is the only one shown; it pops in and its figures move."""
    tracks = [track("Panel_%d" % j, "active", [[0, 1 if j == k else 0]]) for j in range(1, 5)]
    tracks.append(track("Next", "active", [[0, 0]] + ([[LENGTHS[3], 1]] if k == 4 else [])))
    if k:
        tracks.append(track("Panel_%d" % k, "scale", [[0, 0.9, 0.9], [0.4, 1.02, 1.02], [0.6, 1, 1]]))
    if k == 1:
        tracks.append(track("Panel_1/Windmill", "rotation", [[0, 0], [0.5, 4], [1.0, -4], [1.5, 4], [2.0, 0]]))
    if k == 2:
        tracks += [track("Panel_2/Spark1", "active", [[0, 0], [0.3, 1], [0.6, 0], [1.1, 1], [1.4, 0]]),
                   track("Panel_2/Spark2", "active", [[0, 0], [0.7, 1], [1.0, 0], [1.5, 1], [1.8, 0]]),
                   track("Panel_2/Windmill", "rotation", [[0, 0], [0.2, -8], [0.4, 6], [0.6, -4], [0.8, 0]])]
    if k == 3:
        tracks.append(track("Panel_3/Kit", "scale", [[0, 0, 0], [0.6, 0, 0], [1.0, 1.2, 1.2], [1.3, 1, 1]]))
    if k == 4:
        tracks.append(track("Panel_4/Rumbler", "scale", [[0, 1.15, 1.15], [3.0, 0.85, 0.85]]))
    return {"name": str(k), "length": LENGTHS[k - 1] if k else 1, "tracks": tracks}


def story():
    animator = {"type": "Animator", "defaultState": "0", "states": [state(k) for k in range(5)],
                "transitions": [{"from": str(k), "trigger": "next", "to": str(k + 1)} for k in range(4)]}
    return node("Story", [stretch(), image(color=[1, 0.89, 0.72, 1]), {"type": "StartStory"}], [
        node("Mask", [stretch(), animator], panels() + [
            pic("Next", "hud/btn_play", (-130, 110), (150, 150), anchor=((1, 0), (1, 0)), active=False),
        ]),
    ], active=False, note="the opening story: four pictures on a timer, then a tap goes on to the garage")


def start_panel():
    return node("StartPanel", [stretch(), {"type": "StartGame"}], [
        pic("Back", "map/forest", (0, 0), (1920, 1080)),
        words("Title", (0, 380), (1400, 160), "皮姆和大车", "Pim and the Rumbler", 120, WHITE),
        pic("Rumbler", "vehicle/shell_forest", (-230, 20), (800, 347)),
    ] + [pic("Wheel%d" % i, "vehicle/wheel", (x, -170), (120, 120)) for i, x in enumerate((-500, -370, -90, 40))] + [
        pic("Pim", "driver/pim_full", (330, -110), (150, 233)),
        button("Start", "hud/btn_play", (0, -320), (230, 230), [
            words("Label", (0, -150), (320, 70), "开始", "Start", 60, WHITE),
        ]),
    ], note="the title: tap the pulsing start button (or press Enter or Space)")


def scene():
    return ui_scene("The title and the opening story, laid out for 1920 x 1080.", [], [start_panel(), story()], [])


def main(argv=None):
    text = "// The title and the opening story; written by tools/authoring/title_scene.py.\n" + \
        json.dumps(scene(), ensure_ascii=False, indent=1) + "\n"
    return write_or_check(os.path.join(ROOT, "assets", "scenes", "title.json"), text, argv)


if __name__ == "__main__":
    sys.exit(main())
