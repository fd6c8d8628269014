#include "platform/app/language_switch.h"

#include <algorithm>

#include "platform/objects/component.h"

namespace rumbler {

void LanguageSwitch::Choose(const std::string& language) {
    if (chosen_ == language) return;
    chosen_ = language;
    std::erase_if(listeners_, [](const Listener& l) { return l.owner.expired(); });
    // A listener may register others (a scene part made in the new language): those wait for
    // the next change.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        auto owner = listeners_[i].owner.lock();
        if (!owner) continue;
        auto onChange = listeners_[i].onChange;
        onChange();
    }
}

void LanguageSwitch::Listen(const Component& owner, std::function<void()> onChange) {
    std::erase_if(listeners_, [](const Listener& l) { return l.owner.expired(); });
    listeners_.push_back({owner.weak_from_this(), std::move(onChange)});
}

size_t LanguageSwitch::listenerCount() const {
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.owner.expired(); }));
}

}  // namespace rumbler
