#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/engine_system.h"

namespace rumbler {

class Component;

// The language the player chose while the game runs ("zh", "en"), and the components that
// follow it at once: each listener runs when the language changes, for as long as the component
// that registered it exists. Listeners run in registration order.
class LanguageSwitch : public EngineSystem {
  public:
    // Empty until a language is chosen during this run.
    const std::optional<std::string>& chosen() const { return chosen_; }
    // Records the language and tells every listener; nothing happens when it is already chosen.
    void Choose(const std::string& language);
    void Listen(const Component& owner, std::function<void()> onChange);
    // Listeners whose components still exist.
    size_t listenerCount() const;

  private:
    struct Listener {
        std::weak_ptr<const Component> owner;
        std::function<void()> onChange;
    };
    std::optional<std::string> chosen_;
    std::vector<Listener> listeners_;
};

}  // namespace rumbler
