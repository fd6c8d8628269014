#!/usr/bin/env python3
"""Writes assets/scenes/DriveCar.json, the driving level, with the forest layout of content level 1.

Run it after changing the layout: python3 tools/authoring/drive_car_scene.py
"""
import json
import math
import os
import sys

from scene_json import obj, spr, write_or_check

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

def bump(x0, width, height):
    """Points of a smooth hill from x0 to x0 + width."""
    return [[round(x0 + width * i / 24, 3), round(height * (1 - math.cos(2 * math.pi * i / 24)) / 2, 3)]
            for i in range(25)]


# Level 1: a short, gentle first drive. Start at x 0, cubes behind the vehicle, two soft hills,
# a log worth braking for, the end station at the far end. A fence behind the start and a rock
# face beyond the station close the road, so neither Pim nor the vehicle can leave the world.
HILLS = [(16, 18, 1.4), (38, 20, 1.8)]
LOG_X = 28
STATION_X = 92
START_END_X = -24
FAR_END_X = STATION_X + 24
SLOW_SIGN_X = STATION_X - 15  # braking when the vehicle reaches it stops it a short walk from the station


def ground_points():
    pts = [[START_END_X - 16, 0.0]]
    for x0, w, h in HILLS:
        pts += bump(x0, w, h)
    pts.append([FAR_END_X + 16, 0.0])
    return pts


def solid_end(name, x, art, size, art_height, note):
    """A wall on the ground layer, taller than the vehicle: the road's end that nothing passes.
    Its picture (centred) stands on the ground, sunk a little into it."""
    return obj(name, [x, 0], [{"type": "BoxCollider", "size": size, "offset": [0, size[1] / 2], "friction": 0.4}],
               layer="Ground", note=note, children=[obj("外观", [0, art_height / 2 - 0.15], [spr(art, 26)])])


def hint(name, pos, show_on="", hide_on=""):
    """A bouncing arrow that points at the next thing to do, shown between two events."""
    comp = {"type": "HintArrow", "onlyLevel": 1}
    if show_on: comp["showOn"] = show_on
    if hide_on: comp["hideOn"] = hide_on
    return obj(name, pos, [comp], children=[obj("箭头", [0, 0], [spr("station/hint_arrow", 60)])])


def level1():
    ground = obj("地面", [0, 0], [{"type": "EdgeCollider", "points": ground_points(), "friction": 0.4}], layer="Ground",
                 note="solid from above: the points run left to right",
                 children=[obj("地面%d" % i, [x, -1.2], [spr("forest/ground", 22)]) for i, x in
                           enumerate(range(START_END_X - 11, FAR_END_X + 20, 10))] +
                          [obj("深土%d" % i, [x, -4.0], [spr("forest/dirt", 20)], scale=[1, 2]) for i, x in
                           enumerate(range(START_END_X - 11, FAR_END_X + 20, 10))] +
                          [obj("山丘%d" % i, [x0 + w / 2, -0.05], [spr("forest/hill", 21)], scale=[w / 10, h / 2.7])
                           for i, (x0, w, h) in enumerate(HILLS)])
    log = obj("倒木", [LOG_X, 0.3], [{"type": "Rigidbody", "mass": 60, "linearDrag": 1},
                                    {"type": "BoxCollider", "size": [2.0, 0.6], "friction": 0.8},
                                    spr("forest/log", 25)], layer="Ground",
              note="a fallen log: the vehicle climbs it slowly, a fast hit shakes the devices")
    ends = obj("道路尽头", [0, 0], children=[
        solid_end("起点围栏", START_END_X, "forest/fence", [1.2, 6.0], 3.0,
                  "behind the start: Pim walks no farther back than this"),
        solid_end("终点崖壁", FAR_END_X, "forest/cliff", [4.0, 9.0], 9.0,
                  "beyond the station: a vehicle that was not braked stops here")])
    decor = obj("装饰", [0, 0], children=[
        obj("起点牌", [-14.8, -0.1], [spr("forest/sign_start", 12)]),
        obj("树1", [-19, 0], [spr("forest/tree", 10)]),
        obj("树2", [14, 0], [spr("forest/tree", 10)], scale=0.8),
        obj("灌木1", [-3, -0.1], [spr("forest/bush", 12)]),
        obj("花1", [9, -0.1], [spr("forest/flowers", 24)]),
        obj("树3", [60, 0], [spr("forest/tree", 10)]),
        obj("石头", [63, -0.1], [spr("forest/rock", 24)]),
        obj("花2", [FAR_END_X - 6, -0.1], [spr("forest/flowers", 24)]),
        obj("树4", [FAR_END_X + 5, 0], [spr("forest/tree", 10)], scale=1.1),
        obj("灌木2", [FAR_END_X - 3, -0.1], [spr("forest/bush", 12)]),
        obj("终点牌", [SLOW_SIGN_X, -0.1], [spr("forest/sign_goal", 12)])])
    hints = obj("提示", [0, 0], children=[hint("燃料块提示", [-9.6, 1.75], hide_on="玩家拿起物品")])
    cubes = [
        {"prefab": "Fuel/Large", "name": "燃料块1", "transform": {"position": [-9.6, 0.36]}},
        {"prefab": "Fuel/Medium", "name": "燃料块2", "transform": {"position": [-11.2, 0.28]}},
        {"prefab": "Fuel/Small", "name": "燃料块3", "transform": {"position": [-12.6, 0.22]}},
    ]
    station = {"prefab": "Level/EndStation", "name": "终点设施", "transform": {"position": [STATION_X, 0]}}
    return obj("1", [0, 0], active=False, children=[ground, ends, log, decor, hints, station] + cubes,
               note="content level 1: about 140 units of gentle forest road between a fence and a rock face; one large cube takes the vehicle there")


def parallax(name, art, order, z, y, follow, width, count, x0):
    return obj(name, [0, 0], children=[
        obj("%s%d" % (name, i), [x0 + i * width, y, z], [spr(art, order), {"type": "ParallaxLayer", "follow": follow}])
        for i in range(count)])


def backgrounds():
    return obj("背景", [0, 0], children=[
        parallax("远山", "forest/mountains_far", 2, 5, -0.5, 0.8, 24, 4, -24),
        parallax("中景", "forest/hills_mid", 4, 4, -0.5, 0.55, 24, 7, -24),
        parallax("近景", "forest/trees_near", 6, 3, -0.3, 0.3, 24, 11, -24)])


def slots(folder, first):
    """Layout slots: the level file of each content level of the map, built when it is played."""
    return [{"level": "%s/%d" % (folder, n), "name": str(n)} for n in range(first, 16)]


def maps():
    forest = obj("森林", [0, 0], children=[obj("0", [0, 0], active=False), level1()] + slots("forest", 2))
    desert = obj("沙漠", [0, 0], active=False, children=[obj("0", [0, 0], active=False)] + slots("desert", 1))
    snow = obj("雪山", [0, 0], active=False, children=[obj("0", [0, 0], active=False)] + slots("snow", 1))
    return obj("关卡", [0, 0], [{"type": "GameController", "backGrounds": ["forest/sky", "forest/sky", "forest/sky"],
                                "backGroundRender": "@/Main Camera/天空"}],
               children=[forest, desert, snow],
               note="map children in map order; each holds its layouts, the one of content level n at index n mod 15")


def camera():
    return obj("Main Camera", [0, 5, -10], [
        {"type": "Camera", "orthographicSize": 8, "backgroundColor": [0.62, 0.85, 1, 1]},
        {"type": "CameraController"}], tag="MainCamera", children=[
        obj("天空", [0, 0, 20], [spr("forest/sky", 0), {"type": "CameraBackdrop"}], scale=1.5),
        obj("RainPrefab2D", [0, 0, 1], [{"type": "Rain"}]),
        obj("Lightning", [0, 6, 1], [{"type": "ParticleSystem"}]),
        obj("Night", [0, 0, 2], [spr("engine/stripes", 200, color=[0, 0, 0, 0])], scale=40),
        obj("winPar", [0, -2, 1], [{"type": "ParticleSystem"}]),
        obj("Wind", [0, 2, 1], [{"type": "ParticleSystem"}], active=False),
        obj("Camera", [0, 0, 0])])


def scene():
    return {
        "note": "The driving level. Layers and the pairs that never touch are in config/physics_layers.json.",
        "settings": {"background": "#9fd8ff"},
        "objects": [
            camera(), backgrounds(), maps(),
            {"prefab": "Vehicle/Rumbler", "name": "Rumbler", "transform": {"position": [0, 1.8]},
             "overrides": {"汽车内部/汽车停留室": {"children": [
                 {"prefab": "Level/RepairPackage", "name": "修理工具", "transform": {"position": [-4.3, 1.45]},
                  "note": "on the ground floor, by the back ladder: the way out to the station"}]}}},
            {"prefab": "Player/Pim", "name": "Pim", "transform": {"position": [-8.2, 0]},
             "note": "outside, by the back ladder, next to the fuel cubes: the vehicle starts closed"},
            {"prefab": "Level/GameCanvas", "name": "GameCanvas"},
            {"prefab": "Tutorial/TalkTip", "name": "TalkTip"},
            {"prefab": "Tutorial/HelpPlane", "name": "HelpPlane"},
            {"prefab": "Editor/EditorAids", "name": "EditorAids"},
        ]}


def main(argv=None):
    text = "// The driving level; written by tools/authoring/drive_car_scene.py.\n" + \
        json.dumps(scene(), ensure_ascii=False, indent=1) + "\n"
    return write_or_check(os.path.join(ROOT, "assets", "scenes", "DriveCar.json"), text, argv)


if __name__ == "__main__":
    sys.exit(main())
