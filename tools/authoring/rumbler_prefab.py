#!/usr/bin/env python3
"""Writes assets/prefabs/Vehicle/Rumbler.json, the vehicle template: its object tree, layers,
layout of devices, buttons, ladders and floors.

Run it after changing the vehicle: python3 tools/authoring/rumbler_prefab.py
"""
import json
import math
import os
import sys

from scene_json import obj, spr, write_or_check
from vehicle_hooks import HOOKS, PAINT_NAMES, PAINT_SIZE, SHELL_WORLD, world
L_LIFT, L_BODY, L_IN, L_BTN, L_BUMP, L_ZONE = "BridgeLift", "CarBody", "CarInside", "CarButton", "Bumper", "CarZone"  # config/physics_layers.json
L_TOOL = "CarTool"  # a tool's working head: it meets the devices' damage zones, which are CarZone
L_TOOL_ZONE = "ToolZone"  # a damage zone that only the tools' heads meet

def box(size, offset=None, trigger=False, **kw):
    c = {"type": "BoxCollider", "size": size}
    if offset: c["offset"] = offset
    if trigger: c["isTrigger"] = True
    c.update(kw); return c

def zone(name, pos, size, extra=None):
    comps = [box(size, trigger=True), {"type": "GetTrigger"}]
    return obj(name, pos, comps + (extra or []), layer=L_ZONE)

# Push buttons: light bodies held by a slider on the interior (joints listed on 汽车内部). A
# button is solid only on the side it is pressed from (a one-sided edge on its face), so the
# driver walks through it from behind; once pressed it lets him walk on through (DeviceBtn).
sliders = []
BTN_HALF_WIDTH = 0.2
def button(name, pos, path, push=(1, 0), rot=90):
    sliders.append({"type": "SliderJoint", "connectedBody": "./" + path, "anchor": None, "axis": list(push),
                    "useLimits": True, "lowerTranslation": 0, "upperTranslation": 0.3,
                    "useMotor": True, "motorSpeed": -1.5, "maxMotorForce": 40, "_pos": path})
    # The face toward the driver, in the button's own frame: its local +y side, which a turn of 90
    # (pressed along +x) or -90 degrees (along -x) puts toward him; edges are solid on the left
    # of their direction, and these points run up the world for 90 and down for -90.
    face = [[-0.3, BTN_HALF_WIDTH], [0.3, BTN_HALF_WIDTH]]
    return obj(name, pos, [
        {"type": "Rigidbody", "mass": 1, "gravityScale": 0, "linearDrag": 2},
        {"type": "EdgeCollider", "points": face}, spr("vehicle/button", 114), {"type": "DeviceBtn", "setDistance": 0.1, "letThrough": True}],
        layer=L_BTN, rot=rot)

def disaster(health_pos, fire_pos, zone_size):
    return obj("设备灾害", [0, 0], [box(zone_size, trigger=True)], layer=L_ZONE, children=[
        obj("火灾", [0, 0], children=[
            obj("展示", fire_pos, active=False, children=[
                obj("火焰1", [-0.3, 0], [spr("vehicle/flame", 117)], scale=0.8),
                obj("火焰2", [0.25, 0.1], [spr("vehicle/flame", 117)])])]),
        obj("损坏", [0, 0], children=[
            obj("展示1", [-0.4, 0.3], [spr("vehicle/damage_mark", 116)], active=False),
            obj("展示2", [0.4, -0.3], [spr("vehicle/damage_mark", 116)], active=False, rot=40),
            obj("损坏计量表", health_pos, [spr("vehicle/health_back", 118)], children=[
                obj("遮罩控制器", [-0.46, 0], children=[
                    obj("计量条", [0.46, 0], [spr("vehicle/health_fill", 119)])]),
                obj("警告计量条", [0.75, 0], [spr("vehicle/warning", 120)], active=False, scale=0.35)])])])

def disaster_comp():
    return {"type": "DisasterDevice", "healRestore": 5, "healthRunLoss": 0.5, "healthFireLoss": 1}

def tags(lo, hi):
    return {"type": "GetTag", "mainTags": [{"key": "最小值", "value": str(lo)}, {"key": "最大值", "value": str(hi)}]}

def two_state(opened, closed, a="Open", b="Close", trig=("open", "close"), default=None):
    def st(name, on):
        return {"name": name, "length": 0.5, "tracks": [
            {"path": opened, "property": "active", "keys": [[0, 1 if on else 0]]},
            {"path": closed, "property": "active", "keys": [[0, 0 if on else 1]]}]}
    c = {"type": "Animator", "states": [st(b, False), st(a, True)],
         "transitions": [{"trigger": trig[0], "to": a}, {"trigger": trig[1], "to": b}]}
    return c

FLOOR1, FLOOR2, ROOF = 1.1, 3.56, 6.0

def hint(name, pos, show_on, hide_on):
    """A bouncing arrow over the next thing to do, shown from one event to another."""
    return obj(name, pos, [{"type": "HintArrow", "onlyLevel": 1, "showOn": show_on, "hideOn": hide_on}],
               children=[obj("箭头", [0, 0], [spr("station/hint_arrow", 125)])])

wheel_x = [-4.1, -2.0, 2.0, 4.1]
wheels = [obj(str(i + 1), [x, -0.85], [
    {"type": "Rigidbody", "mass": 12, "angularDrag": 10},
    {"type": "CircleCollider", "radius": 0.9, "friction": 0.9},
    spr("vehicle/wheel", 150)], layer=L_BODY) for i, x in enumerate(wheel_x)]
drive = obj("行驶汽车", [0, 0], [
    {"type": "Rigidbody", "mass": 600, "angularDrag": 0.5},
    box([11.0, 1.4], [-0.1, 0.15], friction=0.4),
    spr("vehicle/body", 140),
    {"type": "DriveController", "speedMax": 670, "sailSpeedMax": 400},
] + [{"type": "WheelJoint", "connectedBody": "./车轮/%d" % (i + 1), "anchor": [x, -0.85], "connectedAnchor": [0, 0], "autoConfigureConnectedAnchor": False, "axis": [0, 1],
      "frequency": 4, "dampingRatio": 0.7, "useMotor": False, "maxMotorTorque": 0} for i, x in enumerate(wheel_x)],
    layer=L_BODY, children=[
        obj("车轮", [0, 0, -20], children=wheels),
        obj("保险杠", [5.55, 0.1], [box([0.3, 1.3]), {"type": "GetCarSpeed"}], layer=L_BUMP),
        obj("牵引检测区", [0, 0.15], [{"type": "Rigidbody", "bodyType": 1}, box([2, 1], trigger=True)], layer=L_LIFT,
            note="what a traction bridge's lifting zone counts (layer 9); a kinematic body of its own, so weather "
                 "zones that look for the driving body do not count it twice")])

def floor(name, x0, x1, y):
    w = x1 - x0
    return obj(name, [(x0 + x1) / 2, y - 0.125], [box([5, 0.25]), spr("vehicle/floor", 105)], scale=[w / 5, 1], layer=L_IN)

colliders = obj("汽车内部碰撞器", [0, 0], layer=L_IN, children=[
    floor("一层地板", -6.6, 5.9, FLOOR1),
    floor("二层地板", -5.9, 5.9, FLOOR2),
    obj("屋顶", [0, ROOF + 0.1], [box([12, 0.2])], layer=L_IN),
    obj("后墙", [-6.0, 4.3], [box([0.2, 3.4])], layer=L_IN),
    obj("物品挡条", [-6.5, FLOOR1 + 0.2], [box([0.1, 0.4])], layer="ItemStop",
        note="the ground floor's open back: loose items lying on the floor stop here on a hill, the driver walks over it"),
    obj("动力挡板", [4.58, FLOOR1 + 0.65], [box([0.26, 1.3])], layer=L_IN,
        note="stops the driver where the power lever is fully pushed, so he holds it there and never squeezes past it"),
    obj("前墙", [6.0, round((1.0 + FLOOR2) / 2, 2)], [box([0.2, FLOOR2 - 1.0])], layer=L_IN,
        note="closes the ground floor's front; the upper floor's front is a doorway, through which the driver "
             "takes the front traction hook out and drops to the road"),
    obj("碰撞器补充", [-3.8, 4.8], [box([0.2, 2.4])], active=False, layer=L_IN,
        note="closes the storage corner when the collection room is not installed")])

power = obj("动力装置", [4.8, FLOOR1 + 0.85], [{"type": "PowerDevice"}, disaster_comp(), spr("vehicle/power", 110)], children=[
    obj("动力按钮", [-0.8, -0.75], [
        {"type": "Rigidbody", "mass": 2, "gravityScale": 0, "freezeRotation": True, "linearDrag": 1},
        box([0.3, 1.0], [0, 0.55]), spr("vehicle/lever", 112),
        tags(-0.78, -0.2)], layer=L_BTN,
        note="at the driver's chest height, so walking into it pushes it forward; its zero mark sits 0.02 ahead of its rest, so a lever jostled at rest reads no power"),
    obj("动力液遮罩", [-0.52, -0.34], children=[
        obj("动力液", [0.52, 0], [spr("vehicle/gauge_fill", 111, color=[0.35, 0.85, 0.3, 1])], scale=[1.04, 1.2])]),
    disaster([0, 1.15], [0, 0.2], [1.7, 1.7])])
sliders.append({"type": "SliderJoint", "connectedBody": "./动力装置/动力按钮", "axis": [1, 0], "useLimits": True,
                "lowerTranslation": 0, "upperTranslation": 0.6, "useMotor": False, "_pos": "lever"})
# The relative joint that holds the lever at zero sits on the interior, so it holds the lever at
# an offset in the vehicle's frame, which pitches with the vehicle. On the lever itself it held
# the interior in the lever's frame, which does not turn (the lever's rotation is frozen): on a
# hill its target left the slider's line, the lever read power uphill and the joint spent its
# force against the slider.
lever_joint = {"type": "RelativeJoint", "connectedBody": "./动力装置/动力按钮", "maxForce": 10000, "maxTorque": 10000}

brake = obj("刹车装置", [2.75, FLOOR1 + 0.75], [{"type": "BrakeDevice"},
    two_state("外观/刹车中", "外观/松开", trig=("open", "close"))], children=[
    obj("外观", [0, 0], children=[
        obj("松开", [0, 0], [spr("vehicle/brake", 110)]),
        obj("刹车中", [0, 0], [spr("vehicle/brake", 110, color=[1, 0.75, 0.75, 1])], active=False, scale=1.08)]),
    obj("输入", [0, 0], children=[button("刹车按钮", [0.25, -0.45], "刹车装置/输入/刹车按钮", push=(-1, 0), rot=-90)])])

fuel = obj("燃料装置", [0.9, FLOOR1 + 0.85], [{"type": "FuelDevice"}, disaster_comp(), spr("vehicle/fuel", 110),
    {"type": "Animator", "states": [{"name": "Idle", "length": 1}, {"name": "Transport", "length": 1, "next": "Idle",
        "tracks": [{"path": "吸收物品遮罩", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 1.1, 0.9, 1], [1, 1, 1, 1]]}]}]}],
    children=[
    obj("炉火", [0, -0.21], [spr("vehicle/stove_fire", 111), {"type": "StoveFire"}],
        note="the stove glows only while there is fuel in the tank"),
    zone("吸收物品区域", [0.15, -0.45], [1.5, 0.8]),
    obj("吸收物品遮罩", [0, -0.1], [{"type": "SpriteMask", "sprite": "vehicle/gauge_fill"}], scale=[1.0, 2.5]),
    button("燃料按钮", [1.25, -0.65], "燃料装置/燃料按钮"),
    disaster([0, 1.15], [0, 0.2], [1.6, 1.7])])

pressure = obj("压力装置", [-0.9, FLOOR1 + 0.9], [{"type": "PressureDevice"}, spr("vehicle/pressure", 110)], children=[
    obj("输入", [0, 0], children=[
        obj("压力展示", [0, 0.18], children=[
            obj("旋转遮罩", [0, 0], [tags(210, -30)], rot=210, children=[
                obj("指针", [0.18, 0], [spr("vehicle/gauge_fill", 112, color=[0.85, 0.15, 0.1, 1])], scale=[0.36, 0.4])])]),
        button("释放压力按钮", [-0.95, -0.7], "压力装置/输入/释放压力按钮")]),
    obj("输出", [0, 0], children=[
        obj("喷气口", [0.2, 4.0], children=[
            obj("粒子", [0, 0], [{"type": "ParticleSystem", "sortingOrder": 156, "shape": 2, "shapeSize": [0.2, 0.2],
                "direction": 90, "spread": 20, "startSpeed": [2, 3], "startSize": [0.4, 0.6], "endSizeFactor": 2.5,
                "startLifetime": [1, 1.4], "startColor": [1, 1, 1, 0.8], "endColor": [0.85, 0.85, 0.9, 0],
                "emissionRate": 30, "maxParticles": 80, "loop": True, "playOnAwake": False, "worldSpace": True,
                "sprite": ""}])])])])

repair = obj("维修装置", [-2.6, FLOOR1 + 0.65], [spr("vehicle/repair", 110)], children=[
    obj("连接线", [0, 0.3], [{"type": "LineRenderer", "sortingOrder": 113, "width": 0.06, "color": [0.3, 0.3, 0.35, 1],
        "points": [[0, 0], [0, 0]]}, {"type": "SetLinePos", "target": "../修理工具"}]),
    obj("修理工具", [0.2, 0.75], [
        {"type": "Rigidbody", "bodyType": 1}, box([1.0, 0.4], trigger=True), spr("vehicle/repair_tool", 132),
        {"type": "GetDeviceTools", "audioName": "修理"}], layer=L_ZONE, children=[
        obj("工具头", [-0.4, 0], [box([0.3, 0.4], trigger=True), {"type": "DeviceTools", "setHealth": True}], layer=L_TOOL)])])

extinguish = obj("灭火装置", [-1.7, FLOOR2 + 0.85], [spr("vehicle/extinguisher", 110)], children=[
    obj("连接线", [0.3, -0.2], [{"type": "LineRenderer", "sortingOrder": 113, "width": 0.06, "color": [0.3, 0.3, 0.35, 1],
        "points": [[0, 0], [0, 0]]}, {"type": "SetLinePos", "target": "../灭火工具"}]),
    obj("灭火工具", [0.5, -0.5], [
        {"type": "Rigidbody", "bodyType": 1}, box([0.8, 0.4], trigger=True), spr("vehicle/extinguisher_tool", 132),
        {"type": "GetDeviceTools", "audioName": "灭火"}], layer=L_ZONE, children=[
        obj("工具头", [0.35, 0], [box([0.3, 0.4], trigger=True), {"type": "DeviceTools", "setFire": True}], layer=L_TOOL),
        obj("粒子", [0.45, 0], [{"type": "ParticleSystem", "sortingOrder": 133, "shape": 0, "direction": 0,
            "spread": 15, "startSpeed": [2.5, 3.5], "startSize": [0.2, 0.3], "endSizeFactor": 3, "startLifetime": [0.4, 0.6],
            "startColor": [1, 1, 1, 0.9], "endColor": [0.8, 0.9, 1, 0], "emissionRate": 40, "maxParticles": 40,
            "loop": True, "playOnAwake": True, "sprite": ""}], active=False)])])

# The sail stands on the roof, above the tools' reach from the upper floor. While it burns
# (DisasterDevice shows 灭火够到区 only then) a second damage zone reaches down from its own through
# the roof to just above the upper floor, where the extinguisher held by the driver standing under
# the sail meets it. It is a ToolZone, so nothing but the tools' heads touches it, and it ends where
# the sail's own zone begins, so a head never stands in both.
SAIL_POS = [1.5, ROOF + 0.95]
SAIL_ZONE_SIZE = [1.8, 1.8]
SAIL_REACH_BOTTOM, SAIL_REACH_TOP = round(FLOOR2 + 0.2 - SAIL_POS[1], 2), -SAIL_ZONE_SIZE[1] / 2
sail_reach = obj("灭火够到区", [0, 0], active=False, children=[
    obj("设备灾害", [0, 0], [box([SAIL_ZONE_SIZE[0], round(SAIL_REACH_TOP - SAIL_REACH_BOTTOM, 2)],
                                 [0, round((SAIL_REACH_TOP + SAIL_REACH_BOTTOM) / 2, 3)], trigger=True)],
        layer=L_TOOL_ZONE)])
sail = obj("风帆装置", SAIL_POS, [{"type": "SailDevice"}, disaster_comp(),
    two_state("外观/展开", "外观/收起")], children=[
    obj("外观", [0, 0], children=[
        obj("收起", [0, 0], [spr("vehicle/sail", 152)]),
        obj("展开", [0, 0], [spr("vehicle/sail_open", 152)], active=False)]),
    zone("风帆受损碰撞区", [0, 0.2], [1.7, 1.5]),
    button("风帆按钮", [0.3, FLOOR2 - ROOF - 0.95 + 0.45], "风帆装置/风帆按钮"),
    disaster([0, 1.1], [0, 0.1], SAIL_ZONE_SIZE), sail_reach])

GATHER_POS = [-4.7, FLOOR2 + 0.7]
# The collection zone lies on the road just ahead of the front wheels (their front edge at x 5.0,
# the road 1.75 below the vehicle's origin), so the vehicle meets what lies on its way before it
# pushes it or rolls over it.
GATHER_ZONE_WORLD, GATHER_ZONE_SIZE = [6.4, -0.95], [2.8, 2.2]
gather = obj("自动收集装置", GATHER_POS, [{"type": "GatherDevice"}, disaster_comp(), spr("vehicle/gather", 110)], children=[
    zone("物品收集区域", [round(GATHER_ZONE_WORLD[0] - GATHER_POS[0], 2), round(GATHER_ZONE_WORLD[1] - GATHER_POS[1], 2)],
         GATHER_ZONE_SIZE),
    obj("物品存放室", [0.2, 0.2]),
    obj("展示收集中", [0, 1.0], [spr("vehicle/warning", 121, color=[0.55, 1, 0.55, 1])], scale=0.4, active=False),
    button("自动收集按钮", [1.05, -0.5], "自动收集装置/自动收集按钮", push=(-1, 0), rot=-90),
    disaster([0, 1.0], [0, 0.1], [1.7, 1.4])])

def traction(name, pos, art, front):
    hx = 0.75 if front else -0.75
    return obj(name, pos, [{"type": "TractionDevice", "front": front, "back": not front}, spr(art, 110)], children=[
        obj("连接线", [hx, 0], [{"type": "LineRenderer", "sortingOrder": 113, "width": 0.05,
            "color": [0.55, 0.4, 0.25, 1], "points": [[0, 0], [0, 0]]}, {"type": "SetLinePos", "target": "../牵引器"}]),
        obj("牵引器", [hx, 0], [{"type": "Rigidbody", "bodyType": 1}, box([0.4, 0.6], [0, -0.3], trigger=True),
            spr("vehicle/hook", 132), {"type": "TractionTools"}], layer=L_ZONE)])

interior = obj("汽车内部", [0, 0], [
    {"type": "Rigidbody", "bodyType": 1},
    {"type": "CarController", "fuelMax": 1750, "pressureMax": 1000}], layer=L_IN, children=[
    obj("车厢墙", [0, 3.5], [spr("vehicle/room_back", 100)]),
    obj("汽车停留室", [0, 0], children=[
        obj("复活点", [-5.0, FLOOR1 + 0.05], note="where a driver who fell out is put back: on the ground floor by the back ladder")]),
    colliders,
    obj("梯子", [-3.0, 2.45], [box([0.6, 2.5], trigger=True),
        {"type": "Ladder", "maxPos": 1.1, "minPos": -1.2, "setMaxPos": 1.15, "setMinPos": -1.3},
        spr("vehicle/ladder", 108)], layer=L_ZONE),
    obj("下车梯子", [-6.25, -0.32], [box([0.6, 2.5], trigger=True),
        {"type": "Ladder", "isDownOutCar": True, "maxPos": 1.3, "minPos": -1.0, "setMaxPos": 1.45, "setMinPos": -1.2},
        spr("vehicle/ladder", 108)], layer=L_ZONE, scale=[1, 1.14]),
    power, brake, fuel, pressure, repair, extinguish, sail, gather,
    obj("提示", [0, 0], children=[
        hint("吸收区提示", [1.05, FLOOR1 + 1.95], "玩家拿起物品", "添加燃料"),
        hint("动力按钮提示", [4.0, FLOOR1 + 1.9], "添加燃料", "动力装置启动")],
        note="the first steps of the first level: the intake once a cube is in hand, then the lever once fuel is in"),
    traction("前牵引", [4.7, FLOOR2 + 0.6], "vehicle/traction_front", True),
    traction("后牵引", [-4.9, FLOOR1 + 0.6], "vehicle/traction_back", False),
    obj("风向标", [-1.5, ROOF], [two_state("展开", "收起")], children=[
        obj("收起", [0, 0], [spr("vehicle/wind_vane", 152)]),
        obj("展开", [0, 0], [spr("vehicle/wind_vane", 152)], active=False, rot=-15)]),
    obj("挂钩", [0, 0], note="the hooks, where the garage's hanging plane shows them; hook k is child k",
        children=[obj(str(k), world(h), [box([1.0, 1.2], trigger=True), {"type": "MatterPos"}], layer=L_ZONE)
                  for k, h in enumerate(HOOKS)]),
    obj("外壳", [0, 0], children=[
        obj("收集室外壳", [-4.5, 4.6], [spr("vehicle/collect_shell", 151, color=[1, 1, 1, 0])]),
        obj("汽车外壳", [0, 0], children=[
            obj(name, [0, 3.5], [spr("vehicle/shell_%s" % art, 150, color=[1, 1, 1, 0])], active=False, children=[
                # the garage's painting, its bottom-left corner on the shell's, a little nearer than the shell
                obj("涂鸦", [-SHELL_WORLD[0] / 2, -SHELL_WORLD[1] / 2, -1],
                    [{"type": "SpriteRenderer", "sprite": "", "sortingOrder": 150, "color": [1, 1, 1, 0]},
                     {"type": "GetCarPaint", "getName": paint, "width": PAINT_SIZE[0], "height": PAINT_SIZE[1]}],
                    scale=round(SHELL_WORLD[0] * 100 / PAINT_SIZE[0], 4))])
            for name, art, paint in zip(["森林", "沙漠", "雪山"], ["forest", "desert", "snow"], PAINT_NAMES)])]),
    obj("惩罚", [0, ROOF + 3.0], [spr("vehicle/punish", 160)], active=False)])

# Slider anchors: the button's rest point in the interior's frame.
def find_pos(root, path):
    x = y = 0.0; o = root
    for part in path.split("/"):
        o = next(c for c in o["children"] if c["name"] == part)
        p = o.get("transform", {}).get("position", [0, 0])
        x += p[0]; y += p[1]
    return [round(x, 3), round(y, 3)]
for s in sliders:
    path = s.pop("_pos")
    s["anchor"] = find_pos(interior, s["connectedBody"][2:])
interior["components"][1:1] = sliders + [lever_joint]

root = {"name": "Rumbler",
    "note": ("The Rumbler. Layers by name, with the pairs that never touch, in config/physics_layers.json: "
             "BridgeLift the mark a traction bridge lifts by, CarBody the driving body and wheels, CarInside the interior's "
             "floors and walls, CarButton push buttons and the power lever (only the driver should touch them), Bumper "
             "(touches obstacles only), CarZone trigger zones (ladders, intake, collection, sail, device damage, tools, hooks), "
             "ToolZone the burning sail's damage zone within the tools' reach (only the tools' heads meet it). "
             "Sorting: wall 100, floors 105, ladders 108, devices 109-121, tools 132, driver 130, chassis 140, "
             "wheels and shell 150 (their z orders them), collection shell 151, roof devices 152, punishment cloud 160. "
             "Driving: body 600 kg and wheels 12 kg of radius 0.9; DriveController speedMax 670 degrees per second (at most about 10.5 units per second) "
             "with 670 N·m per wheel, sailSpeedMax 400. Measured on engine/VehicleTestTrack: about 9 units per second after 2.5 s on the flat, "
             "and the brake brings it from there to rest within about 2 s and 5.5 units."),
    "children": [drive, interior]}
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "prefabs", "Vehicle", "Rumbler.json")


def main(argv=None):
    return write_or_check(OUT, json.dumps(root, ensure_ascii=False, indent=1) + "\n", argv)


if __name__ == "__main__":
    sys.exit(main())
