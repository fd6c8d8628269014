#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/game_object.h"
#include "platform/scene/content_library.h"

namespace rumbler {

// A template file (assets/prefabs/<path>.json: one object node, the root of the tree).
class Template {
  public:
    Template(std::shared_ptr<const ContentFile> file, ContentLibrary& library)
        : file_(std::move(file)), library_(library) {}
    // A new copy of the tree under `parent` (nullptr = a top-level object of the scene). It
    // awakes at once if its place is active, with its references already resolved. Throws
    // ContentError for a broken file.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    const std::string& displayName() const { return file_->displayName; }

  private:
    std::shared_ptr<const ContentFile> file_;
    ContentLibrary& library_;
};

namespace Templates {
// "Prefab/SpecialFuel/3" (or "SpecialFuel/3") → assets/prefabs/SpecialFuel/3.json, parsed once.
// nullptr when no such template exists — callers rely on that answer; a malformed file throws
// ContentError.
std::shared_ptr<const Template> Load(std::string_view resourcePath, ContentLibrary& library = ContentLibrary::Shared());
// Load and Instantiate in one; nullptr when there is no template. Content errors go to
// HandleContentError.
GameObject* Instantiate(std::string_view resourcePath, GameObject* parent = nullptr);
}  // namespace Templates

}  // namespace rumbler
