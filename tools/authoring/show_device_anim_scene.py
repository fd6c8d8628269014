#!/usr/bin/env python3
"""Writes assets/scenes/ShowDeviceAnim.json, the device installation showcase: the garage with the
vehicle where it stands there, its cut-away animated while the mentor fits the new device.

The cut-away's animator has three states per device ("…准备", "…安装", "…完成"): the mentor wheels
the device in on his cart; it flies into its place, lands with a bounce while sparks fly and the
mentor swings his spanner, and a big ring invites the tap; then it shines. The keyframes are
derived from where each device sits in the garage's cut-away, so they are written by this script.

Run it after changing the animations: python3 tools/authoring/show_device_anim_scene.py
With --check it writes nothing and fails when the committed file differs from what it would write.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from house_scene import (BROWN, CAR_INSIDE_PARTS, CAR_POS, CAR_SIZE, VARIANTS, image, node, pic, rect, ui_scene,  # noqa: E402
                         stretch, track, wheels, words)
from scene_json import write_or_check  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SCENE = os.path.join(ROOT, "assets", "scenes", "ShowDeviceAnim.json")

PLACES = {name: (pos, size) for name, _, pos, size in CAR_INSIDE_PARTS}

# The device kinds in their enum order: the stem of their names, the part that is carried in and
# fitted, the parts that pop in beside it, and the seconds of the install and complete states
# (a bigger device takes a little longer).
KINDS = [
    ("压力装置", "减压装置", ["喷气口"], 2.4, 1.6),
    ("修理装置", "修理装置", [], 2.2, 1.5),
    ("牵引装置", "前牵引", ["后牵引"], 2.6, 1.7),
    ("灭火装置", "灭火装置", [], 2.3, 1.6),
    ("自动收集装置", "收集室", [], 2.5, 1.8),
    ("风帆装置", "风帆", ["风向标"], 2.8, 1.9),
]
PREPARE_SECONDS = 1.4
LAND = 1.0          # seconds into the install when the device reaches its place
WALK_IN = 560       # canvas units the mentor and his cart walk in from the right
WORK_SPOT = -250    # he steps this far towards the vehicle to fit the device

# In the cut-away's own units (its centre is the vehicle's centre).
CART = (650, -300)
CART_SIZE = (240, 150)
CART_TRAY = 35      # the tray's top above the cart's centre
MENTOR = (880, -380)  # his feet
MENTOR_SIZE = (260, 420)
SHOULDER = (-64, -4)  # from the mentor picture's centre, on the vehicle's side
SPARKS = [(-58, 42), (62, 30), (4, -58)]
STARS = [(-150, 120), (160, 90), (10, -160)]


def r3(v):
    return round(v, 3)


def key(t, *values):
    return [r3(t)] + [r3(v) for v in values]


def carried_offset(part):
    """Where the device rides on the cart, as an offset from its place in the vehicle."""
    (x, y), (_, h) = PLACES[part]
    return CART[0] - x, CART[1] + CART_TRAY + h / 2 - 12 - y


def flicker(t0, t1, step, low, high):
    keys, t, up = [], t0, True
    while t < t1:
        keys.append(key(t, high if up else low))
        t, up = t + step, not up
    keys.append(key(t1, low))
    return keys


def hidden_effects():
    return [track(p, "active", [[0, 0]]) for p in ("Sparks", "Shine", "Stars", "TapHint")]


def prepare_state(stem, part, extras):
    ox, oy = carried_offset(part)
    walk = [key(0, WALK_IN, 0), key(0.3, WALK_IN * 0.66, 18), key(0.45, WALK_IN * 0.5, 0), key(0.6, WALK_IN * 0.34, 18),
            key(0.75, WALK_IN * 0.18, 0), key(0.9, 0, 0)]
    tracks = [
        track("Mentor", "position", walk),
        track("Mentor/Arm", "rotation", [key(0, 0), key(0.9, 0), key(1.05, -40), key(1.2, -10), key(1.35, -40), key(1.4, 0)]),
        track("Cart", "position", [key(0, WALK_IN, 0), key(0.9, 0, 0)]),
        track(part, "active", [[0, 1]]),
        track(part, "position", [key(0, ox + WALK_IN, oy), key(0.9, ox, oy)]),
        track(part, "rotation", [[0, 0]]),
        track(part, "scale", [key(0, 0), key(0.9, 0), key(1.1, 1.2), key(1.25, 0.95), key(1.4, 1)]),
    ]
    for extra in extras:
        tracks += [track(extra, "active", [[0, 0]]), track(extra, "scale", [[0, 1]])]
    return {"name": stem + "准备", "length": PREPARE_SECONDS, "tracks": tracks + hidden_effects()}


def install_state(stem, part, extras, length):
    ox, oy = carried_offset(part)
    place, _ = PLACES[part]
    work_end = length - 0.3
    tracks = [
        track("Mentor", "position", [key(0, 0, 0), key(0.3, WORK_SPOT * 0.5, 18), key(0.6, WORK_SPOT, 0)] +
              [key(LAND + 0.15 * i, WORK_SPOT, 10 if i % 2 else 0) for i in range(int((work_end - LAND) / 0.15) + 1)]),
        track("Mentor/Arm", "rotation", [key(0, 0), key(LAND, -10)] + flicker(LAND + 0.1, work_end, 0.15, -10, -55)[:-1] +
              [key(work_end, 0)]),
        track("Cart", "position", [[0, 0, 0]]),
        track(part, "active", [[0, 1]]),
        track(part, "position", [key(0, ox, oy), key(0.3, ox, oy + 60), key(0.7, ox * 0.45, max(oy, 0) * 0.45 + 280),
                                 key(LAND - 0.08, 0, 24), key(LAND, 0, 0)]),
        track(part, "rotation", [key(0, 0), key(0.7, -12), key(LAND, 0)]),
        track(part, "scale", [key(0, 1, 1), key(LAND, 1, 1), key(LAND + 0.1, 1.25, 0.8), key(LAND + 0.25, 0.9, 1.1),
                              key(LAND + 0.4, 1.05, 0.95), key(LAND + 0.55, 1, 1)]),
        track("Sparks", "active", [key(0, 0), key(LAND + 0.05, 1), key(work_end, 0)]),
        track("Sparks", "position", [key(0, *place)]),
        track("Shine", "active", [[0, 0]]),
        track("Stars", "active", [[0, 0]]),
        track("TapHint", "active", [key(0, 0), key(length - 0.15, 1)]),
        track("TapHint", "position", [key(0, *place)]),
        track("TapHint", "scale", [key(0, 0.3), key(length - 0.15, 0.3), key(length, 1)]),
    ]
    for k, _ in enumerate(SPARKS):
        phase = 0.05 * k
        tracks.append(track("Sparks/Spark%d" % k, "scale", flicker(LAND + 0.05 + phase, work_end, 0.12, 0.4, 1.2)))
        tracks.append(track("Sparks/Spark%d" % k, "rotation", [key(LAND, 0), key(work_end, 180 + 60 * k)]))
    for extra in extras:
        tracks += [track(extra, "active", [key(0, 0), key(LAND + 0.1, 1)]),
                   track(extra, "scale", [key(0, 0), key(LAND + 0.1, 0), key(LAND + 0.3, 1.2), key(LAND + 0.5, 1)])]
    return {"name": stem + "安装", "length": length, "tracks": tracks}


def complete_state(stem, part, extras, length):
    place, _ = PLACES[part]
    bounce = [key(0, 1), key(0.3, 1.2), key(0.5, 0.95), key(0.7, 1.08), key(0.9, 1)]
    tracks = [
        track("TapHint", "active", [[0, 0]]),
        track("Sparks", "active", [[0, 0]]),
        track("Mentor", "position", [key(0, WORK_SPOT, 0), key(0.25, WORK_SPOT, 70), key(0.5, WORK_SPOT, 0),
                                     key(0.7, WORK_SPOT, 35), key(0.9, WORK_SPOT, 0)]),
        track("Mentor/Arm", "rotation", [key(0, 0), key(0.3, -70), key(length - 0.3, -70), key(length, -25)]),
        track(part, "active", [[0, 1]]),
        track(part, "position", [[0, 0, 0]]),
        track(part, "scale", bounce),
        track("Shine", "active", [key(0, 1), key(length, 0)]),
        track("Shine", "position", [key(0, *place)]),
        track("Shine", "scale", [key(0, 0.2), key(0.35, 1.3), key(length, 1.1)]),
        track("Shine", "rotation", [key(0, 0), key(length, 60)]),
        track("Shine/Rays", "color", [key(0, 1, 1, 1, 1), key(length * 0.6, 1, 1, 1, 1), key(length, 1, 1, 1, 0)]),
        track("Stars", "active", [key(0, 0), key(0.3, 1), key(length, 0)]),
        track("Stars", "position", [key(0, *place)]),
    ]
    for k, (sx, sy) in enumerate(STARS):
        tracks.append(track("Stars/Star%d" % k, "position", [key(0.3, 0, 0), key(length, sx, sy)]))
        tracks.append(track("Stars/Star%d" % k, "scale", [key(0.3, 0.3), key(0.6, 1.1), key(length, 0.7)]))
    for extra in extras:
        tracks += [track(extra, "active", [[0, 1]]), track(extra, "scale", bounce)]
    return {"name": stem + "完成", "length": length, "tracks": tracks}


def animator():
    states = [{"name": "Idle", "length": 1.0}]
    for stem, part, extras, install, complete in KINDS:
        states += [prepare_state(stem, part, extras), install_state(stem, part, extras, install),
                   complete_state(stem, part, extras, complete)]
    return {"type": "Animator", "defaultState": "Idle", "states": states}


def group(name, children):
    return node(name, [rect((0, 0), (0, 0))], children, active=False)


def mentor():
    breathe = {"type": "Armature", "animationName": "1_Standby", "animations": [
        {"name": "1_Standby", "duration": 1.6, "playTimes": 0, "tracks": [
            track("Body", "scale", [[0, 1, 1], [0.8, 1.02, 0.97], [1.6, 1, 1]])]}]}
    return node("Mentor", [rect(MENTOR, MENTOR_SIZE, pivot=(0.5, 0))], [
        node("Figure", [stretch(), breathe], [
            node("Body", [rect((0, -MENTOR_SIZE[1] / 2), MENTOR_SIZE, pivot=(0.5, 0)),
                          image("showcase/mentor", raycast=False)]),
        ]),
        node("Arm", [rect(SHOULDER, (150, 210), pivot=(0.7, 0.9)), image("showcase/mentor_arm", raycast=False)]),
    ], note="the mentor beside his cart; the animator walks him in and swings his spanner")


def tap_hint():
    pulse = {"type": "Armature", "animationName": "1_Standby", "animations": [
        {"name": "1_Standby", "duration": 0.8, "playTimes": 0, "tracks": [
            track("Ring", "scale", [[0, 1], [0.4, 1.15], [0.8, 1]]),
            track("Hand", "position", [[0, 0, 0], [0.4, -24, 24], [0.8, 0, 0]])]}]}
    return group("TapHint", [
        node("Pulse", [stretch(), pulse], [
            pic("Ring", "showcase/tap_ring", (0, 0), (240, 240)),
            pic("Hand", "garage/hand", (110, -100), (170, 170)),
        ]),
        pic("LabelBack", "showcase/tap_label", (0, -190), (320, 110)),
        words("Label", (0, -186), (300, 80), "点这里！", "Tap here!", 52, BROWN),
    ])


def car_inside():
    parts = [pic(name, sprite, pos, size) for name, sprite, pos, size in CAR_INSIDE_PARTS]
    shine = group("Shine", [pic("Rays", "showcase/shine", (0, 0), (360, 360))])
    sparks = group("Sparks", [pic("Spark%d" % k, "showcase/spark", p, (90, 90)) for k, p in enumerate(SPARKS)])
    stars = group("Stars", [pic("Star%d" % k, "showcase/star", (0, 0), (80, 80)) for k in range(len(STARS))])
    cart = pic("Cart", "showcase/cart", CART, CART_SIZE)
    return node("CarInside", [rect(CAR_POS, CAR_SIZE), animator()],
                [shine] + parts + [cart, mentor(), sparks, stars, tap_hint()],
                note="the vehicle's devices, the mentor and the effects; one animator state per device and phase")


def house():
    return node("House", [stretch()], [
        pic("Back", "garage/back", (0, 0), (1920, 1080)),
        pic("CarShadow", "garage/car_shadow", (CAR_POS[0], CAR_POS[1] - 250), (1200, 90)),
        wheels("CarWheelShowBack", 0.7, 14),
        node("CarShow", [rect(CAR_POS, CAR_SIZE)], [pic("Shell", "vehicle/shell_%s" % VARIANTS[0], (0, 0), CAR_SIZE)]),
        wheels("CarWheelShowFront", 1, 0),
        car_inside(),
        node("SelectPlane", [stretch(), image(color=[1, 1, 1, 0]), {"type": "CanvasButton", "closeScaleChange": True}],
             note="the whole screen below the dialogue bubble: the tap that confirms the installation"),
    ], note="the garage as the child left it, with the vehicle where it stands there")


def scene():
    return ui_scene("The device installation showcase, laid out for 1920 x 1080 like the garage.",
                    [{"type": "ShowDeviceAnim"}], [house()], [{"prefab": "Tutorial/TalkTip", "name": "TalkTip"}])


def scene_text():
    return ("// The device installation showcase; written by tools/authoring/show_device_anim_scene.py.\n" +
            json.dumps(scene(), ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    sys.exit(write_or_check(SCENE, scene_text()))
