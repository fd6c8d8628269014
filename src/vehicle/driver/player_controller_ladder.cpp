// The driver's side of ladders: getting on at either end, climbing, stepping off.
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "vehicle/driver/driver_motion.h"
#include "vehicle/driver/ladder_boarding.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/parts/ladder.h"

namespace rumbler {

void PlayerController::SetLadder(Ladder* reached) {
    ladder = reached;
}

void PlayerController::RemoveLadder(Ladder* gone) {
    if (ladder.get() == gone) ladder.reset();
}

bool PlayerController::LadderFrame() {
    Ladder* l = ladder.get();
    if (!l) return false;
    if (isInLadder) {
        LadderControl();
        GetPlayerDead();
        return true;
    }
    if (WantsToBoard(GetKey(DriverKey::W), GetKey(DriverKey::S), transform().position().y, l->transform().position().y,
                     canjump))
        SetInLadder();
    return false;
}

void PlayerController::SetInLadder() {
    Ladder* l = ladder.get();
    Collider* own = collider.get();
    // A trigger while climbing, so the vehicle's floors and walls do not stop the driver.
    bool wasTrigger = own && own->isTrigger;
    if (own) own->isTrigger = true;
    if (!isTakeMatter) takeMatter.reset();
    float offset = 0;
    switch (BoardingEnd(transform().position().y, l->transform().position().y, l->maxPos, l->minPos)) {
        case LadderEnd::Top:
            l->LadderUpIn();
            offset = l->maxPos;
            break;
        case LadderEnd::Bottom:
            l->LadderDownIn();
            offset = l->minPos;
            break;
        case LadderEnd::None:
            // Between the boarding lines the driver stays off, and solid, so buttons and the
            // outside ground still feel him.
            if (own) own->isTrigger = wasTrigger;
            return;
    }
    // Getting on may have re-parented the driver (into the vehicle): place him in the
    // ladder's parent's units after that.
    if (!ladder) return SetOutLadder();
    isInLadder = true;
    PlaceAtLadder(offset);
    setAnimList[PlayerAnimMode::Climb] = true;
    if (GameObject* hand = mainHand.get()) hand->SetActive(false);
}

void PlayerController::LadderControl() {
    groundPosY = transform().position().y;
    nextMove = {0, 0};
    Ladder* l = ladder.get();
    if (!l) return SetOutLadder();
    float localY = transform().localPosition().y;
    float ladderY = l->transform().localPosition().y;
    if (GetKey(DriverKey::W)) {
        nextMove.y = driver_motion::kClimbSpeed;
        if (localY > ladderY + l->maxPos) {
            StepOffLadder(l->setMaxPos);
            l->LadderUpOut();
            return;
        }
    }
    if (GetKey(DriverKey::S)) {
        nextMove.y = -driver_motion::kClimbSpeed;
        if (localY < ladderY + l->minPos) {
            StepOffLadder(l->setMinPos);
            l->LadderDownOut();
        }
    }
}

void PlayerController::StepOffLadder(float offset) {
    PlaceAtLadder(offset);
    SetOutLadder();
}

void PlayerController::PlaceAtLadder(float offset) {
    Vec3 ladderAt = ladder->transform().localPosition();
    nextPos = {ladderAt.x, ladderAt.y + offset, transform().localPosition().z};
    transform().SetLocalPosition(nextPos);
}

void PlayerController::SetOutLadder() {
    if (Collider* own = collider.get()) own->isTrigger = false;
    setAnimList[PlayerAnimMode::Climb] = false;
    if (GameObject* hand = mainHand.get()) hand->SetActive(true);
    isInLadder = false;
}

}  // namespace rumbler
