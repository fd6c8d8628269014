/*
 * Moves an item between the driver's hand, a hook and the open level by changing its parent, body,
 * collider and layer together. Trigger contacts offer the item to a carrier; TakeIn then puts it
 * in the hand, and TakeOut hangs it on the overlapped hook if that is free, or else puts it down
 * loose. The item's setMatterPos and the hook's isSetMatter describe the same bond, so they have
 * to change together.
 */
#include "shared/items/take_matter.h"

#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/transform_tweens.h"
#include "shared/items/item_carrier.h"
#include "shared/items/matter_pos.h"
#include "shared/shared_events.h"
#include "shared/triggers/get_trigger.h"

namespace rumbler {
namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kItemPicture = "show";
}  // namespace

namespace {

// The level reacts to pick-ups and put-downs a moment later (the repair package's win check).
void SendLater(std::string name) {
    // The callback owns its copy of the name, since it runs after this call has returned.
    UnitManager::Main().Wait(TakeMatter::kEventDelay,
                             [name = std::move(name)] { EventSystemManager::Main().Send(name); });
}

bool IsSolidDriver(Collider& collider) {
    return !collider.isTrigger && CarrierOf(collider);
}

}  // namespace

TakeMatter* ItemOf(Collider& collider) {
    return collider.gameObject().GetComponentInParent<TakeMatter>();
}

bool TakeMatter::hangsOnHook() const {
    return static_cast<bool>(setMatterPos);
}

void TakeMatter::Start() {
    collider = gameObject().GetComponent<Collider>();
    rig = gameObject().GetComponent<Rigidbody>();
    mainParent = gameObject().parent();
    // Read before the hook branch below sets gravity to 0; otherwise an item that starts on a hook
    // would get 0 back when put down loose.
    if (Rigidbody* body = rig.get()) gravityScale = body->gravityScale;
    mainTrigger = gameObject().ComponentAt<GetTrigger>("mainTrigger");
    if (GetTrigger* relay = mainTrigger.get()) {
        // The relay may fire after the item is destroyed; the Ref then gives null, where a bare
        // this would dangle.
        Ref<TakeMatter> self(this);
        relay->exit = [self](Collider& other) {
            if (TakeMatter* item = self.get()) item->DriverMovedOff(other);
        };
    }

    auto& bus = EventSystemManager::Main();
    // Loose items settle on the vehicle's floor while the driver rides, and float still outside.
    bus.AddEvent(&gameObject(), shared_events::kPlayerInTheCar, [this] {
        // An item in the hand passes this test too, but its body is kinematic, so gravity does not
        // move it, and putting it down sets the scale anew.
        if (!hangsOnHook() && rig) rig->gravityScale = kGravityInCar;
    });
    bus.AddEvent(&gameObject(), shared_events::kPlayerOutTheCar, [this] {
        if (!hangsOnHook() && rig) rig->gravityScale = 0;
    });

    GameObject* parent = gameObject().parent();
    // An item placed under a hook starts out hanging. It is already the hook's child, so only the
    // state is set, and matterPos is filled without waiting for a trigger contact.
    if (MatterPos* hook = parent ? parent->GetComponent<MatterPos>() : nullptr) {
        if (Collider* own = collider.get()) own->SetEnabled(false);
        matterPos = hook;
        setMatterPos = hook;
        hook->isSetMatter = true;
        SetBody(true, 0);
        gameObject().SetLayer(kRestLayer);
    }
    // Runs last, so that an override finds the references and the hook state ready.
    MainStart();
}

void TakeMatter::OnTriggerStay(Collider& other) {
    if (!IsSolidDriver(other)) return;
    // The offer is repeated for as long as the contact lasts, not made once on entry.
    CarrierOf(other)->SetMatter(this);
}

void TakeMatter::OnTriggerExit(Collider& other) {
    if (!IsSolidDriver(other)) return;
    CarrierOf(other)->RemoveMatter(this);
    DriverMovedOff(other);
}

void TakeMatter::DriverMovedOff(Collider& other) {
    // The item's own trigger and the relay can both report the driver leaving; the first clears
    // the flag and the second then does nothing.
    if (!isOutHand || !IsSolidDriver(other)) return;
    gameObject().SetLayer(kRestLayer);
    isOutHand = false;
}

void TakeMatter::TakeIn(ItemCarrier& player) {
    if (isInPlayerHand) return;
    isInPlayerHand = true;
    SendLater(shared_events::kPlayerTookItem);
    // The hook is marked free while the reference to it still exists; the reset comes after.
    if (MatterPos* hook = setMatterPos.get()) hook->isSetMatter = false;
    setMatterPos.reset();
    if (Collider* own = collider.get()) own->SetEnabled(false);
    // Kinematic, so that physics does not pull the item out of the hand.
    if (Rigidbody* body = rig.get()) body->bodyType = BodyType::Kinematic;
    PlaceUnder(player.Hand());
    gameObject().SetLayer(kHandLayer);
}

void TakeMatter::TakeOut(ItemCarrier& player) {
    if (!isInPlayerHand) return;
    isInPlayerHand = false;
    SendLater(shared_events::kPlayerDroppedItem);
    MatterPos* hook = matterPos.get();
    if (hook && !hook->isSetMatter) return HangOn(*hook);
    PutDownLoose(player);
}

// The collider stays off, as TakeIn left it; only a loose put-down switches it on again.
void TakeMatter::HangOn(MatterPos& hook) {
    setMatterPos = &hook;
    hook.isSetMatter = true;
    PlaceUnder(&hook.gameObject());
    SetBody(true, 0);
    gameObject().SetLayer(kRestLayer);
}

void TakeMatter::PutDownLoose(ItemCarrier& player) {
    isOutHand = true;
    if (Collider* own = collider.get()) own->SetEnabled(true);
    SetBody(true, gravityScale);
    GameObject* parent = player.gameObject().parent();
    Transform& t = transform();
    // The item becomes a sibling of the carrier at the spot where it was held, and only its depth
    // is replaced: local (3, 2, 7) becomes (3, 2, 0) under a parent, or (3, 2, -50) at the scene
    // root.
    t.SetParent(parent ? &parent->transform() : nullptr, true);
    Vec3 at = t.localPosition();
    t.SetLocalPosition({at.x, at.y, parent ? 0.f : kLooseRootZ});
    t.SetLocalRotation(0);
    t.SetLocalScale({1, 1, 1});
    // Stays on the hand layer until the driver has moved off it (see DriverMovedOff).
}

void TakeMatter::SetMatterPos(MatterPos* hook) {
    matterPos = hook;
}

void TakeMatter::RemoveMatterPos(MatterPos* hook) {
    // With two hooks close together the item can enter the second before it leaves the first; the
    // late exit must not clear the newer hook.
    if (matterPos.get() == hook) matterPos.reset();
}

void TakeMatter::AbsorbInto(GameObject& mask) {
    if (isInPlayerHand) return;
    if (Collider* own = collider.get()) own->SetEnabled(false);
    SetBody(true, 0);
    gameObject().SetParent(&mask, true);
    if (GameObject* show = gameObject().Find(kItemPicture))
        if (auto* sprite = show->GetComponent<SpriteRenderer>())
            sprite->maskInteraction = MaskInteraction::VisibleInsideMask;
    Ref<GameObject> self(&gameObject());
    // The item may be destroyed by other means during the slide, so the end of the tween reaches
    // it through a Ref.
    tween::MoveLocal(gameObject(), {0, 2.5f, 0}, kAbsorbSeconds).SetEase(Ease::Linear).OnComplete([self] {
        Destroy(self.get());
    });
}

void TakeMatter::GatherInto(GameObject& room) {
    // The parent changes at once, before the slide ends, so code that looks at the parent, as
    // GetCollectible does, already sees the room.
    gameObject().SetParent(&room, true);
    tween::MoveLocal(gameObject(), {0, 0, 0}, kAbsorbSeconds).SetEase(Ease::Linear);
}

void TakeMatter::SetBody(bool dynamic, float gravity) {
    Rigidbody* body = rig.get();
    if (!body) return;
    body->bodyType = dynamic ? BodyType::Dynamic : BodyType::Kinematic;
    body->gravityScale = gravity;
}

// Position, rotation and scale are reset, so the item sits exactly at the parent's origin however
// it lay before; with no parent it goes to the scene root.
void TakeMatter::PlaceUnder(GameObject* parent) {
    Transform& t = transform();
    t.SetParent(parent ? &parent->transform() : nullptr, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(0);
    t.SetLocalScale({1, 1, 1});
}

void RegisterTakeMatter() {
    // The picture child is optional, which matches AbsorbInto: without it the item still slides
    // and is destroyed, only unmasked.
    RegisterComponent<TakeMatter>("TakeMatter",
                                  {Field("notFuel", &TakeMatter::notFuel), Field("addFuel", &TakeMatter::addFuel)},
                                  {Optional(kItemPicture)});
}

}  // namespace rumbler
