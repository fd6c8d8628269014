#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/scene/content_error.h"
#include "platform/scene/content_library.h"
#include "platform/scene/level_expand.h"

namespace rumbler {

// Builds object trees from scene and template files. Work is split into steps (one object with
// its components, or one block of template overrides) so that a big scene can be built over
// several frames. Trees are built under an inactive parent, so nothing awakes before the
// whole tree exists and its references are resolved.
//
// Object nodes:
//   { "name": "动力按钮", "active": true, "layer": 8, "tag": "Player",
//     "transform": { "position": [1, 2, 0], "rotation": 90, "scale": [1, 1] },
//     "components": [ { "type": "Image", "sprite": "ui/button", "enabled": false } ],
//     "children": [ … ] }
// Template instances (any object key may be given too; "components" and "children" add to the root):
//   { "prefab": "Vehicle/Rumbler", "name": "Car",
//     "overrides": { "汽车内部/燃料装置": { "active": false, "FuelDevice": { "addFuel": 3 },
//                                           "children": [ … ], "components": [ … ] },
//                    "": { "removeComponents": ["GameCanvasController"] } } }
// Level slots, { "level": "forest/3", "name": "3" }, hold the level file the game plays there
// (level_slots.h) and are empty otherwise. A slot may lay its level out from a file of its own,
// { "level": "forest/1", "file": "tutorial/drive", "name": "1" }: content level forest/1 played
// on the layout assets/levels/tutorial/drive.json.
// Reference fields hold paths: "@/Canvas/BackBtn" from the top of the file (in a scene the first
// step names a top-level object; in a template the path starts below the template's root and
// "@/" alone is the root), "./门/把手" below the referring object, "../灯" from its parent.
// "note" and "//" members are comments and are skipped anywhere.
class TreeBuilder {
  public:
    TreeBuilder(World& world, ContentLibrary& library, ErrorSink& errors);
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // Queues the objects of `nodes` (a scene's top-level list) under `holder`, where "@/" starts.
    void AddRoots(std::shared_ptr<const ContentFile> file, const nlohmann::json& nodes, GameObject& holder);
    // Builds a template's root object under `parent` at once and queues the rest; nullptr when
    // the root could not be built (the error went to the sink).
    GameObject* AddTemplate(std::shared_ptr<const ContentFile> file, GameObject& parent);

    // A level already read and expanded (on a loading thread), used when its slot is built.
    void ProvideLevel(const std::string& path, LoadedLevel level) { prepared_[path] = std::move(level); }
    // The levels built so far, handed over: a long level's expanded tree is thousands of
    // allocations, which the caller may free away from the frame (the builder keeps them until now,
    // so its last step does not free them).
    std::vector<std::shared_ptr<const LoadedLevel>> TakeBuiltLevels() { return std::exchange(builtLevels_, {}); }
    // The level file of the scene's slot for the level `path` (the slot's "file", else `path`
    // itself); nothing when the scene has no slot for it.
    static std::optional<std::string> LevelSlotFile(const nlohmann::json& nodes, const std::string& path,
                                                    int depth = 0);

    bool done() const { return tasks_.empty(); }
    void Step();
    void RunAll();
    // Resolves every reference path read so far; call once the whole tree exists.
    void ResolveReferences();
    // The same a share at a time: resolves up to `most` of them, in the order they were read;
    // true once none is left.
    bool ResolveReferences(size_t most);

    size_t objectsBuilt() const { return objectsBuilt_; }
    // Objects a file will make, its templates included (an estimate for progress).
    static size_t EstimateObjects(const nlohmann::json& node, ContentLibrary& library, int depth = 0);

  private:
    struct Scope;
    struct Task;
    struct PendingRef;
    World& world_;
    ContentLibrary& library_;
    ErrorSink& errors_;
    std::vector<Task> tasks_;  // a stack: the back runs next
    std::vector<PendingRef> refs_;
    size_t resolved_ = 0;  // of refs_
    // Components an override took off: their reference fields are still pending, so they stay
    // alive (detached, never woken) until the references are resolved.
    std::vector<std::shared_ptr<Component>> removed_;
    FieldContext context_;
    size_t objectsBuilt_ = 0;
    std::map<std::string, LoadedLevel> prepared_;
    std::vector<std::shared_ptr<const LoadedLevel>> builtLevels_;
    // What the field being set belongs to, for reference paths it reads.
    std::shared_ptr<Scope> fieldScope_;
    GameObject* fieldObject_ = nullptr;
    const std::string* fieldPath_ = nullptr;
    const std::string* fieldComponent_ = nullptr;
    const std::string* fieldName_ = nullptr;

    void Push(std::vector<Task>& inRunOrder);
    GameObject* BuildNode(const nlohmann::json& node, GameObject& parent, const std::shared_ptr<Scope>& scope,
                          const std::string& parentPath, std::vector<Task>& later);
    GameObject* BuildLevelSlot(const nlohmann::json& node, GameObject& parent, const std::shared_ptr<Scope>& scope,
                               const std::string& parentPath, std::vector<Task>& later);
    GameObject* BuildInstance(const nlohmann::json& node, GameObject& parent, const std::shared_ptr<Scope>& scope,
                              const std::string& parentPath, std::vector<Task>& later);
    void ApplyOverrides(const Task& task);
    void RemoveComponents(GameObject& target, const nlohmann::json& types, const Scope& scope, const std::string& path);
    void ApplyOverride(GameObject& target, const nlohmann::json& entry, const std::shared_ptr<Scope>& scope,
                       const std::string& path);
    bool ApplyObjectKey(GameObject& o, const std::string& key, const nlohmann::json& value, const Scope& scope,
                        const std::string& path);
    void ApplyTransform(GameObject& o, const nlohmann::json& value, const Scope& scope, const std::string& path);
    void AddComponentFrom(GameObject& o, const nlohmann::json& spec, const std::shared_ptr<Scope>& scope,
                          const std::string& path);
    void SetFields(Component& c, GameObject& owner, const ComponentType& type, const nlohmann::json& fields,
                   const std::shared_ptr<Scope>& scope, const std::string& path, bool fresh);
    void QueueChildren(const nlohmann::json& children, GameObject& parent, const std::shared_ptr<Scope>& scope,
                       const std::string& path, std::vector<Task>& later);
    void Fail(const Scope& scope, const std::string& path, const std::string& detail);
    GameObject* ResolvePath(const std::string& path, const Scope& scope, GameObject* from) const;
};

}  // namespace rumbler
