/*
 * Finds the two continue markers of a guide bubble, hides them, and from then on lets two bus
 * events switch both together: the change to the next talk hides them, the end of a talk shows
 * them pulsing.
 */
#include "tutorial/guide/start_teach_plane.h"

#include "core/events/event_system_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "tutorial/guide/start_teach_house.h"
#include "tutorial/tutorial_events.h"

namespace rumbler {

void StartTeachPlane::Start() {
    GameObject& self = gameObject();
    skip1 = self.Find("紫龙说话/skip");
    skip2 = self.Find("蓝龙说话/skip");
    ShowMarkers(false);
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&self, tutorial_events::kChangeNextTalk, [this] { ShowMarkers(false); });
    bus.AddEvent(&self, tutorial_events::kTeachTalkEnd, [this] { ShowMarkers(true); });
}

void StartTeachPlane::ShowMarkers(bool shown) {
    for (const Ref<GameObject>& ref : {skip1, skip2}) {
        GameObject* marker = ref.get();
        if (!marker) continue;
        marker->SetActive(shown);
        // Yoyo takes the marker to 1.2 in one second and back in the next, and the loop count of
        // -1 repeats this without end.
        if (shown) tween::Scale(*marker, kPulseScale, kPulseSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
}

void RegisterStartTeachPlane() {
    RegisterComponent<StartTeachPlane>("StartTeachPlane");
}

}  // namespace rumbler
