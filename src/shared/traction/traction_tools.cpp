/*
 * Moves the traction hook between its home, the driver's hand and a shackle by giving its object a
 * new parent. Start records the home place and ties the line to the hook. Shackles report through
 * SetShackle and RemoveShackle, which only change what is remembered; the hook moves when Drop
 * reads it. Contact with a driver's solid body registers the hook with him, and the end of that
 * contact withdraws it.
 */
#include "shared/traction/traction_tools.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "shared/items/item_carrier.h"
#include "shared/traction/set_line_pos.h"
#include "shared/traction/shackle.h"

namespace rumbler {

namespace {

constexpr Vec3 kOnShackle{0, 0, -1};  // local position on a shackle, in front of it

// The driver behind a contact of his solid body, or nullptr.
ItemCarrier* SolidDriver(Collider& other) {
    return other.isTrigger ? nullptr : CarrierOf(other);
}

void PlaceUnder(GameObject& object, GameObject* parent, Vec3 localPosition, float localRotation) {
    object.SetParent(parent, false);
    Transform& t = object.transform();
    // Set after the parent changes, because these values are relative to the new parent.
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(localRotation);
    t.SetLocalScale({1, 1, 1});
}
}  // namespace

void TractionTools::Start() {
    mainParent = Ref<GameObject>(gameObject().parent());
    mainPos = transform().localPosition();
    mainRot = transform().localRotation();
    GameObject* lineObject = mainParent ? mainParent->Find("连接线") : nullptr;
    line = Ref<SetLinePos>(lineObject ? lineObject->GetComponent<SetLinePos>() : nullptr);
    if (!line) return;
    line->target = Ref<GameObject>(&gameObject());
    if (!isInHand) ShowLine(false);
}

void TractionTools::ShowLine(bool shown) {
    if (!line) return;
    line->connect = shown;
    line->gameObject().SetActive(shown);
}

void TractionTools::TakeIn(ItemCarrier& player) {
    ShowLine(true);
    isInHand = true;
    isInShackle = false;
    PlaceUnder(gameObject(), player.Hand(), {0, 0, 0}, 0);
}

void TractionTools::TakeOut(ItemCarrier& /*player*/) {
    Drop();
}

void TractionTools::Drop() {
    ShowLine(false);
    isInHand = false;
    // The shackle stays remembered while the hook hangs on it, so a hook taken and dropped again
    // within its area returns to it.
    if (Shackle* anchor = shackle.get()) {
        isInShackle = true;
        PlaceUnder(gameObject(), &anchor->gameObject(), kOnShackle, mainRot);
    } else {
        isInShackle = false;
        PlaceUnder(gameObject(), mainParent.get(), mainPos, mainRot);
    }
}

void TractionTools::SetShackle(Shackle* reached) {
    shackle = Ref<Shackle>(reached);
}

void TractionTools::RemoveShackle(Shackle* left) {
    // Where two areas overlap, the hook can enter B before it leaves A. B is then remembered, and
    // the late exit from A must not clear it.
    if (left && shackle == left) shackle.reset();
}

void TractionTools::RemoveShackle() {
    shackle.reset();
}

void TractionTools::OnTriggerStay(Collider& other) {
    if (ItemCarrier* driver = SolidDriver(other)) driver->SetMatter(this);
}

void TractionTools::OnTriggerExit(Collider& other) {
    if (ItemCarrier* driver = SolidDriver(other)) driver->RemoveMatter(this);
}

void RegisterTractionTools() {
    RegisterComponent<TractionTools>("TractionTools");
}

}  // namespace rumbler
