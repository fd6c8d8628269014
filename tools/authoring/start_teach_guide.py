"""The guided first garage visit: the two dragons' bubbles over the garage and the hand that shows
the drag of the key item onto the vehicle. house_scene.py writes assets/scenes/StartTeachHouse.json
from the garage and these objects, so the two scenes never drift apart.
"""
from house_scene import BROWN, CAR_POS, image, node, pic, rect, stretch
from vehicle_hooks import HOOKS

# (speaker, Chinese line, English line), in the order the bubbles are shown.
LINES = [
    ("紫龙说话", "欢迎来到车库，皮姆！我是紫龙。", "Welcome to the garage, Pim! I'm Purple."),
    ("蓝龙说话", "我是蓝龙！这辆大车以后就交给你啦。", "And I'm Blue! From now on, the Rumbler is yours."),
    ("紫龙说话", "出发之前，先给大车挂上幸运钥匙吧。", "Before you set off, hang the lucky key on the Rumbler."),
    ("蓝龙说话", "把右边的金钥匙拖到车身上就行！", "Just drag the golden key from the right onto the Rumbler!"),
]
SPEAKERS = {
    "紫龙说话": {"dragon": "tutorial/dragon_purple", "at": (-420, -290), "bubble": (200, -120)},
    "蓝龙说话": {"dragon": "garage/dragon_blue", "at": (660, -270), "bubble": (-40, -120)},
}
# Where the hand starts (the key item in the palette, measured from the canvas's left edge) and
# where it ends (the vehicle's first hook).
KEY_ITEM_FROM_LEFT = (1460, 185)
HOOK = (CAR_POS[0] + HOOKS[0][0], CAR_POS[1] + HOOKS[0][1])


def typed_line(name, text, size):
    return node(name, [stretch(), {"type": "Text", "text": text, "fontSize": size, "bold": True, "alignment": 4,
                                   "wrap": True, "color": BROWN, "raycastTarget": False},
                       {"type": "TalkTextAnim"}])


def bubble(k):
    speaker, cn, en = LINES[k]
    s = SPEAKERS[speaker]
    size = (300, 330) if speaker == "紫龙说话" else (250, 272)
    return node(str(k), [stretch(), {"type": "StartTeachPlane"}], [
        node(speaker, [stretch()], [
            pic("Dragon", s["dragon"], s["at"], size),
            node("Bubble", [rect(s["bubble"], (1000, 260)), image("garage/bubble", raycast=False)], [
                node("Line", [rect((0, 10), (900, 200)), {"type": "ChangeCnOrEn"}],
                     [typed_line("cn", cn, 50), typed_line("en", en, 46)]),
                pic("skip", "tutorial/skip", (440, -100), (80, 80), active=False),
            ]),
        ]),
    ], active=False)


def guide():
    """The overlay (last on the garage's canvas, over both planes) and the hand after it."""
    overlay = node("StartTeach", [stretch(), image(color=[0.1, 0.05, 0.2, 0.35]),
                                  {"type": "CanvasButton", "closeScaleChange": True},
                                  {"type": "StartTeachHouse", "anim": "@/Canvas/TeachHandAnim"}],
                   [bubble(k) for k in range(len(LINES))],
                   note="the first-visit guide: tap (or Enter) for the next bubble; after the last the garage is free")
    hand = node("TeachHandAnim", [stretch(), {"type": "StartTeachHandAnim"}], [
        node("pos_1", [rect(KEY_ITEM_FROM_LEFT, (10, 10), ((0, 0.5), (0, 0.5)))]),
        node("pos_2", [rect(HOOK, (10, 10))]),
        pic("hand", "garage/hand", HOOK, (170, 170)),
    ], active=False, note="the drag gesture from the key item to the vehicle, until the key hangs")
    return [overlay, hand]


def teach_scene(house):
    """The garage scene `house` with the guide over it and the dialogue bubble for the cheer."""
    canvas = next(o for o in house["objects"] if o.get("name") == "Canvas")
    canvas["children"] = canvas["children"] + guide()
    house["note"] = "The first garage visit: the garage and the map under the dragons' guide."
    house["objects"].append({"prefab": "Tutorial/TalkTip", "name": "TalkTip"})
    return house
