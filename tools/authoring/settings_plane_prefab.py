#!/usr/bin/env python3
"""Writes assets/prefabs/Settings/SettingsPlane.json, the settings overlay: music and effects
volume, reading aloud, the language, full screen and the way back, one row each.

Run it after changing the layout: python3 tools/authoring/settings_plane_prefab.py
With --check it writes nothing and exits 1 when the committed file differs.
"""
import os
import sys

from help_plane_prefab import button, image, node, rect, text, words, MIDDLE_CENTER, MIDDLE_LEFT
from scene_json import write_template

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "assets", "prefabs", "Settings", "SettingsPlane.json")

BROWN = [0.35, 0.23, 0.16, 1]
BLUE = [0.12, 0.31, 0.63, 1]
WHITE = [1, 1, 1, 1]
PANEL = [1400, 1000]
ROW = [1240, 130]
ROW_SPACING = 140
FIRST_ROW_Y = 280
LABEL_X, CONTROL_X = -330, 250
FOCUS = [1.0, 0.82, 0.29, 0.55]


def row(i, name, label, control, note):
    """One setting: a focus glow behind it (shown while the keyboard is on the row), its name on
    the left and its control on the right."""
    y = FIRST_ROW_Y - i * ROW_SPACING
    return node(name, [rect([0, y], ROW)], [
        node("Focus", [rect(full=True), image(color=FOCUS)], active=False),
        words("Label", [LABEL_X, 0], [520, 110], label, 56, BROWN, align=MIDDLE_LEFT, bold=True),
        control], note=note)


def slider(name):
    return node(name, [rect([CONTROL_X, 0], [560, 110]), image(color=[0, 0, 0, 0], touch=True), {"type": "Slider"}], [
        node("Track", [rect(None, [540, 34]), image(color=[0.62, 0.52, 0.44, 1])]),
        node("Fill", [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 34]},
                      image(color=[0.36, 0.75, 0.35, 1])]),
        node("Handle", [{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [96, 96]},
                        image("hud/slider_knob")])])


def switch():
    return node("Switch", [rect([CONTROL_X, 0], [200, 100]), image(color=[0, 0, 0, 0], touch=True),
                           {"type": "CanvasButton"}], [
        node("On", [rect(full=True), image("hud/switch_on")]),
        node("Off", [rect(full=True), image("hud/switch_off")], active=False)])


def language_button(name, x, label):
    """The languages are named in their own words, so each is found whichever language shows."""
    return node(name, [rect([x, 0], [250, 100]), image("tutorial/tile", touch=True), {"type": "CanvasButton"}], [
        node("Chosen", [rect(None, [270, 120]), image(color=[0.36, 0.75, 0.35, 0.6])], active=False),
        node("Text", [rect(full=True), text(label, 50, BLUE, MIDDLE_CENTER, bold=True, wrap=False)])])


def prefab():
    rows = [
        row(0, "Music", {"cn": "音乐", "en": "Music"}, slider("Slider"), "the music's volume"),
        row(1, "Effects", {"cn": "音效和朗读", "en": "Sounds and voice"}, slider("Slider"),
            "the volume of the sound effects and of the lines read aloud"),
        row(2, "ReadAloud", {"cn": "朗读", "en": "Read aloud"}, switch(), "speaks the dialogue and help pages"),
        row(3, "Language", {"cn": "语言", "en": "Language"},
            node("Choices", [rect([CONTROL_X, 0], [560, 110])],
                 [language_button("中文", -140, "中文"), language_button("English", 140, "English")]),
            "switches every text and voice at once"),
        row(4, "FullScreen", {"cn": "全屏", "en": "Full screen"}, switch(), "the window fills the screen"),
    ]
    back = node("Back", [rect([0, FIRST_ROW_Y - 5 * ROW_SPACING + 40], [180, 180])], [
        node("Focus", [rect(None, [200, 200]), image(color=FOCUS)], active=False),
        button("Button", None, [160, 160], "hud/btn_back")], note="closes the settings")
    return {
        "name": "SettingsPlane",
        "note": "The settings overlay. Paints over everything else on screen; while it shows the dimmed backdrop takes every tap. Up and Down choose a row, Left and Right change it, Enter presses it, Escape closes.",
        "components": [{"type": "Canvas", "sortingOrder": 40},
                       {"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
                       {"type": "ScreenAudoChange"}, {"type": "GraphicRaycaster"}, {"type": "SettingsPlane"}],
        "children": [node("SettingsTip", [rect(full=True), image(color=[0.1, 0.08, 0.22, 0.7], touch=True)], [
            node("Tip", [rect(None, PANEL), image("hud/panel")], [
                words("Title", [0, 420], [900, 120], {"cn": "设置", "en": "Settings"}, 80, BROWN, bold=True)]
                + rows + [back])], active=False)]}


HEADER = ("// Written by tools/authoring/settings_plane_prefab.py: edit the script and run it.\n"
          "// The settings overlay: volumes, reading aloud, the language, full screen.\n")


def main(argv=None):
    return write_template(OUT, HEADER, prefab(), argv)


if __name__ == "__main__":
    sys.exit(main())
