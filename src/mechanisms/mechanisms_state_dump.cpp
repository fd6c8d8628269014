// Adds the level's mechanisms (and the carry figures of a test track) to the --state dump.
#include "mechanisms/carry_probe.h"
#include "mechanisms/gates/overhead_bridge.h"
#include "mechanisms/gates/overhead_door.h"
#include "mechanisms/gates/sanctuary.h"
#include "mechanisms/traction_bridge/traction_bridge.h"
#include "mechanisms/transporter/consign_car.h"
#include "mechanisms/transporter/cosnsign_barrier.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {
namespace {

using Json = nlohmann::ordered_json;

// A missing object reads as 0, the same as one that stands at 0.
float LocalX(const Ref<GameObject>& o) {
    return o ? o->transform().localPosition().x : 0;
}
float LocalY(const Ref<GameObject>& o) {
    return o ? o->transform().localPosition().y : 0;
}
bool Active(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

// Writes an array under `key` with one entry for each component of type T: its path first, then
// what `fn` adds. With no such component the key is left out, so a level with two doors and no
// bridge gets "doors" with two entries and no "bridges".
template <class T, class Fn>
void DumpAll(Engine& engine, Json& out, const char* key, Fn&& fn) {
    Json list = Json::array();
    for (T* m : engine.world.FindComponents<T>()) {
        Json j;
        j["path"] = m->gameObject().Path();
        fn(*m, j);
        list.push_back(j);
    }
    if (!list.empty()) out[key] = list;
}

Json DumpMechanisms(Engine& engine) {
    Json j;
    DumpAll<OverheadBridge>(engine, j, "bridges", [](OverheadBridge& m, Json& o) {
        o["isEnd"] = m.isEnd, o["bridgeY"] = LocalY(m.bridge), o["stopMove"] = Active(m.stopMove);
    });
    DumpAll<OverheadDoor>(engine, j, "doors",
                          [](OverheadDoor& m, Json& o) { o["isEnd"] = m.isEnd, o["doorY"] = LocalY(m.door); });
    DumpAll<Sanctuary>(engine, j, "shelters", [](Sanctuary& m, Json& o) {
        o["isEnd"] = m.isEnd, o["doorY"] = LocalY(m.door), o["doorOpen"] = Active(m.doorOpen);
    });
    DumpAll<CosnsignBarrier>(engine, j, "transporters", [](CosnsignBarrier& m, Json& o) {
        o["openChain"] = m.openChain, o["openDoor"] = m.openDoor;
        // The car's figures are left out when the barrier has no car.
        if (const ConsignCar* car = m.consignCar.get()) {
            o["isCarIn"] = car->isCarIn(), o["isMove"] = car->isMove, o["isMoveEnd"] = car->isMoveEnd;
            // Signed distance along world x since startPosX: a start at 12 and a position of 20
            // give 8.
            o["travelled"] = car->transform().position().x - car->startPosX;
        }
    });
    DumpAll<TractionBridge>(engine, j, "tractionBridges", [](TractionBridge& m, Json& o) {
        o["isAnimEnd"] = m.isAnimEnd, o["isAssemble"] = m.isAssemble, o["carIsInTrigger"] = m.carIsInTrigger;
        o["craneX"] = LocalX(m.traction), o["cupY"] = LocalY(m.tractionBridge);
        o["stopMove"] = Active(m.stopMove);
        if (const DeviceBtn* b = m.moveBridgeBtn.get()) {
            // This is a world position, while craneX and cupY above are local to their parents.
            const Vec3 p = b->transform().position();
            o["startButton"] = {p.x, p.y};
        }
    });
    // The figures of a single probe go in as one object, not as a list like the mechanisms above.
    if (const CarryProbe* probe = engine.world.FindComponent<CarryProbe>()) {
        j["carry"] = {{"worstWheelGap", probe->worstWheelGap},
                      {"worstAngularSpeed", probe->worstAngularSpeed},
                      {"carriedSteps", probe->carriedSteps}};
    }
    return j;
}

}  // namespace

// Works in two stages: the install hook gets the engine and adds a writer to it, and the writer
// reads the components when the state is written, so the figures are those of that moment. The
// writer keeps a reference to the same engine whose list holds it.
void RegisterMechanismsStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([&engine](Json& state) {
            Json mechanisms = DumpMechanisms(engine);
            // A Json that was given no key is still null, and empty() is true for null, so a level
            // with nothing to report adds no "mechanisms" key.
            if (!mechanisms.empty()) state["mechanisms"] = mechanisms;
        });
    });
}

}  // namespace rumbler
