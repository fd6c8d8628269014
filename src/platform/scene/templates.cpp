/*
 * Makes copies of template files by running a TreeBuilder to the end in one call, and looks the
 * files up by resource path.
 */
#include "platform/scene/templates.h"

#include "platform/app/engine.h"
#include "platform/scene/tree_builder.h"

namespace rumbler {

GameObject& Template::Instantiate(GameObject* parent) const {
    World& world = parent ? parent->world() : Engine::Current().world;
    GameObject& holder = world.CreateObject("(template " + file_->displayName + ")");
    // Nothing may awake while the tree is half built, so it grows under an inactive holder. The
    // guard below destroys the holder even when the build throws, taking the unfinished tree
    // along.
    holder.SetActive(false);
    struct HolderGone {
        World& world;
        GameObject& holder;
        ~HolderGone() { world.Destroy(holder); }
    } gone{world, holder};
    ErrorSink errors;
    TreeBuilder builder(world, library_, errors);
    GameObject* root = builder.AddTemplate(file_, holder);
    builder.RunAll();
    builder.ResolveReferences();
    // Has to come after ResolveReferences and before the guard runs: the move lets the copy awake
    // and takes it out of the doomed holder.
    root->SetParent(parent, false);
    return *root;
}

std::shared_ptr<const Template> Templates::Load(std::string_view resourcePath, ContentLibrary& library) {
    auto file = library.Prefab(resourcePath);
    return file ? std::make_shared<Template>(std::move(file), library) : nullptr;
}

GameObject* Templates::Instantiate(std::string_view resourcePath, GameObject* parent) {
    try {
        auto found = Load(resourcePath);
        return found ? &found->Instantiate(parent) : nullptr;
    } catch (const ContentError& e) {
        HandleContentError(e, ContentErrorSite::RunningScene);
        return nullptr;
    }
}

}  // namespace rumbler
