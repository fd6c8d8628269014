/*
 * Keeps one chooser for the whole process and asks it afresh on each Playing() call; unset, it
 * yields nullopt.
 */
#include "platform/scene/level_slots.h"

namespace rumbler {

namespace {
LevelSlots::Chooser& Current() {
    static LevelSlots::Chooser chooser;
    return chooser;
}
}  // namespace

void LevelSlots::SetChooser(Chooser chooser) {
    Current() = std::move(chooser);
}

std::optional<PlayedLevel> LevelSlots::Playing() {
    return Current() ? Current()() : std::nullopt;
}

}  // namespace rumbler
