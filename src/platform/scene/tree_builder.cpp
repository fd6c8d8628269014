/*
 * Builds game objects from parsed JSON in small steps, so that a caller can spread a large tree
 * over several frames. Pending nodes wait on a stack; a step pops one, creates its object with its
 * components, and pushes the children it found, which gives depth-first order as written in the
 * file. Template instances and level slots expand into their own files, each with a separate
 * Scope. References between objects are only noted while fields are set, so ResolveReferences must
 * run after the last step. Mistakes in the content go to the error sink, and the build skips the
 * faulty part if the sink returns.
 */
#include "platform/scene/tree_builder.h"

#include <algorithm>

#include "platform/scene/asset_checks.h"
#include "platform/scene/level_slots.h"

namespace rumbler {

// The file a node was written in, which decides where its "@/" paths start and which file a
// message names. Tasks and pending references share it, and its file pointer keeps alive the JSON
// that tasks point into.
struct TreeBuilder::Scope {
    std::shared_ptr<const ContentFile> file;
    GameObject* base = nullptr;            // where "@/" paths start; set when the root exists
    bool baseIsHolder = false;             // a scene's holder above its top-level objects, no object of the file
    std::vector<std::string> prefabChain;  // templates being expanded, outermost first
};

// Work for one step. The node and parent are plain pointers: the scope's file must hold the node,
// and the parent object must survive until the task has run.
struct TreeBuilder::Task {
    const nlohmann::json* node = nullptr;  // an object node, or an overrides block
    GameObject* parent = nullptr;          // for overrides: the instance root
    std::shared_ptr<Scope> scope;
    std::string path;  // the parent's path in the scope's file; for overrides, the instance's
    bool overrides = false;
};

// An object reference noted by a field, waiting until its target can exist. The text in "where" is
// composed in advance because the builder's current-field pointers have moved on by the time a
// failure is reported.
struct TreeBuilder::PendingRef {
    std::string path;
    std::function<void(GameObject*)> assign;
    std::shared_ptr<Scope> scope;
    GameObject* from = nullptr;
    std::string where;
};

namespace {

bool IsComment(const std::string& key) {
    return key == "note" || key == "//";
}

// An empty path means the top of the file, so the name then stands alone, without a leading slash.
std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

// Codecs say `field "speed" expects a number, got "fast"`; messages read `field "speed": expects …`.
std::string FieldMessage(const std::string& field, const std::string& what) {
    if (what.starts_with("field \"")) {
        // The search starts at 7, just past the opening quote. For field "speed" expects…, the
        // closing quote is found at 12: the first 13 characters are kept, a colon is added, and
        // the rest resumes at 14.
        size_t close = what.find("\" ", 7);
        if (close != std::string::npos) return what.substr(0, close + 1) + ": " + what.substr(close + 2);
    }
    // Text that does not name its field, such as an asset check's answer, gets the field put in
    // front.
    return "field \"" + field + "\": " + what;
}

std::string FieldList(const ComponentType& type) {
    std::string out;
    for (const FieldInfo& f : type.fields) out += (out.empty() ? "" : ", ") + f.name;
    return out.empty() ? "it has no fields" : "fields: " + out;
}

std::string ChainText(const std::vector<std::string>& chain, const std::string& last) {
    std::string out;
    for (const auto& name : chain) out += name + " → ";
    return out + last;
}

}  // namespace

TreeBuilder::TreeBuilder(World& world, ContentLibrary& library, ErrorSink& errors)
    : world_(world), library_(library), errors_(errors) {
    // Called by a codec while SetFields is running. It cannot look the object up yet, since the
    // target may come later in the file. The current-field members point at strings owned by
    // SetFields' callers, so they are read here, at once, and not kept.
    context_.resolveObject = [this](const std::string& path, std::function<void(GameObject*)> assign) {
        std::string where = fieldScope_->file->displayName + ": " + *fieldPath_ + ": component " + *fieldComponent_ +
                            ": field \"" + *fieldName_ + "\"";
        refs_.push_back({path, std::move(assign), fieldScope_, fieldObject_, std::move(where)});
    };
    // An empty answer means the asset passed. Otherwise the reason travels as a FieldError to the
    // catch in SetFields, which adds the object, component and field to the message.
    context_.checkAsset = [this](const std::string& kind, const std::string& name) {
        std::string why = AssetChecks::Check(library_.assetsDir(), kind, name);
        if (!why.empty()) throw FieldError(why);
    };
}

// Defined here because destroying the containers of tasks and references needs the nested structs
// above to be complete.
TreeBuilder::~TreeBuilder() = default;

void TreeBuilder::Fail(const Scope& scope, const std::string& path, const std::string& detail) {
    errors_.Report(scope.file->displayName + ": " + (path.empty() ? "" : path + ": ") + detail);
}

// The stack is taken from the back, so the list goes on in reverse: A, B, C is pushed as C, B, A,
// and A runs first. A's own children then land above B, so A's whole subtree is finished before B
// starts.
void TreeBuilder::Push(std::vector<Task>& inRunOrder) {
    for (auto it = inRunOrder.rbegin(); it != inRunOrder.rend(); ++it) tasks_.push_back(std::move(*it));
}

// Only queues: no object exists until the first Step. The holder serves as the base, so "@/Door"
// finds a top-level object of the scene, while the holder itself is kept from being a reference's
// target.
void TreeBuilder::AddRoots(std::shared_ptr<const ContentFile> file, const nlohmann::json& nodes, GameObject& holder) {
    auto scope = std::make_shared<Scope>(Scope{std::move(file), &holder, true, {}});
    std::vector<Task> later;
    QueueChildren(nodes, holder, scope, "", later);
    Push(later);
}

GameObject* TreeBuilder::AddTemplate(std::shared_ptr<const ContentFile> file, GameObject& parent) {
    auto scope = std::make_shared<Scope>(Scope{file, nullptr, false, {}});
    std::vector<Task> later;
    // The root is built right away because the caller needs it returned; its descendants wait for
    // Step. With no base set yet, the first object made in this scope takes that role. The result
    // is null when the root could not be built.
    GameObject* root = BuildNode(file->json, parent, scope, "", later);
    Push(later);
    return root;
}

void TreeBuilder::Step() {
    if (tasks_.empty()) return;
    // Moved out and popped before it runs, because running it pushes new tasks onto the same
    // stack.
    Task task = std::move(tasks_.back());
    tasks_.pop_back();
    if (task.overrides) {
        ApplyOverrides(task);
        return;
    }
    std::vector<Task> later;
    BuildNode(*task.node, *task.parent, task.scope, task.path, later);
    Push(later);
}

void TreeBuilder::RunAll() {
    while (!done()) Step();
}

void TreeBuilder::QueueChildren(const nlohmann::json& children, GameObject& parent, const std::shared_ptr<Scope>& scope,
                                const std::string& path, std::vector<Task>& later) {
    if (!children.is_array()) {
        Fail(*scope, path, "\"children\" expects a list of objects, got " + children.dump());
        return;
    }
    // The path stored is the parent's; BuildNode joins the child's own name to it once that name
    // has been checked.
    for (const auto& child : children) later.push_back(Task{&child, &parent, scope, path, false});
}

GameObject* TreeBuilder::BuildNode(const nlohmann::json& node, GameObject& parent, const std::shared_ptr<Scope>& scope,
                                   const std::string& parentPath, std::vector<Task>& later) {
    if (!node.is_object()) {
        Fail(*scope, parentPath, "an object is written as {…}, got " + node.dump());
        return nullptr;
    }
    // A node with "prefab" is an instance even if it also has "level", which BuildInstance then
    // reports as an unknown key.
    if (node.contains("prefab")) return BuildInstance(node, parent, scope, parentPath, later);
    if (node.contains("level")) return BuildLevelSlot(node, parent, scope, parentPath, later);
    auto nameIt = node.find("name");
    if (nameIt == node.end() || !nameIt->is_string()) {
        Fail(*scope, parentPath,
             "an object needs a \"name\" (text)" + std::string(nameIt == node.end() ? "" : ", got " + nameIt->dump()));
        // Without a usable name the node is dropped together with its children, as nothing has
        // been queued yet.
        return nullptr;
    }
    std::string path = Join(parentPath, nameIt->get<std::string>());
    GameObject& o = world_.CreateObject(nameIt->get<std::string>(), &parent);
    ++objectsBuilt_;
    // In a template or level file the first object made in the scope becomes the start of "@/"
    // paths. In a scene the base is already the holder and stays so.
    if (!scope->base) scope->base = &o;
    for (auto& [key, value] : node.items()) {
        // The name was given at creation, so it is skipped here. ApplyObjectKey comes first, and
        // what it does not recognise falls through to the structural keys below.
        if (IsComment(key) || key == "name" || ApplyObjectKey(o, key, value, *scope, path)) continue;
        if (key == "components") {
            if (!value.is_array())
                Fail(*scope, path, "\"components\" expects a list, got " + value.dump());
            else
                for (const auto& spec : value) AddComponentFrom(o, spec, scope, path);
        } else if (key == "children") {
            QueueChildren(value, o, scope, path, later);
        } else if (key == "overrides") {
            Fail(*scope, path, "\"overrides\" belongs to a template instance (an object with \"prefab\")");
        } else {
            Fail(*scope, path,
                 "unknown key \"" + key +
                     "\" (an object takes name, active, layer, tag, transform, components, children, "
                     "prefab, overrides, note)");
        }
    }
    return &o;
}

// A place in the scene that holds a level only while that level is the one being played. Otherwise
// it becomes an empty, inactive object. The slot's name replaces the name of the level's root.
GameObject* TreeBuilder::BuildLevelSlot(const nlohmann::json& node, GameObject& parent,
                                        const std::shared_ptr<Scope>& scope, const std::string& parentPath,
                                        std::vector<Task>& later) {
    const nlohmann::json& level = node["level"];
    if (!level.is_string() || level.get<std::string>().empty()) {
        Fail(*scope, parentPath, "\"level\" expects a level file's path such as \"forest/3\", got " + level.dump());
        return nullptr;
    }
    const std::string played = level.get<std::string>();
    // The default name is the last part of the path: in "forest/3" the slash is at 6, so the name
    // starts at 7 and is "3". With no slash, npos + 1 wraps to 0 and the whole text is the name.
    std::string name = played.substr(played.find_last_of('/') + 1);
    std::string file = played;
    for (auto& [key, value] : node.items()) {
        if (IsComment(key) || key == "level") continue;
        if (key == "name" && value.is_string())
            name = value.get<std::string>();
        else if (key == "file" && value.is_string() && !value.get<std::string>().empty())
            file = value.get<std::string>();
        else
            Fail(*scope, Join(parentPath, name), "a level slot takes level, file, name, note; got \"" + key + "\"");
    }
    const std::string path = Join(parentPath, name);
    std::optional<PlayedLevel> playing = LevelSlots::Playing();
    // The comparison uses the "level" path, not "file", so a slot can answer to one path and read
    // its tree from another file.
    if (!playing || playing->path != played) {
        GameObject& empty = world_.CreateObject(name, &parent);
        empty.SetActive(false);
        ++objectsBuilt_;
        return &empty;
    }
    LoadedLevel loaded;
    if (auto it = prepared_.find(file); it != prepared_.end()) {
        // A prepared level is moved out and its entry erased, so it serves one slot. A later slot
        // wanting the same file prepares it again below.
        loaded = std::move(it->second);
        prepared_.erase(it);
    } else {
        try {
            loaded = PrepareLevel(library_, file, errors_);
        } catch (const ContentError& e) {
            Fail(*scope, path, playing->label + ": " + e.what());
            return nullptr;
        }
    }
    auto kept = std::make_shared<const LoadedLevel>(std::move(loaded));
    // The scope holds on to the tree only while tasks or references use it. This list keeps the
    // whole loaded level beyond that, so the build's owner decides when the memory is freed.
    builtLevels_.push_back(kept);
    // The level gets its own "@/" base but inherits the template chain, so a cycle that passes
    // through a level is still noticed.
    auto inner = std::make_shared<Scope>(Scope{kept->tree, nullptr, false, scope->prefabChain});
    GameObject* root = BuildNode(kept->tree->json, parent, inner, parentPath, later);
    if (root) root->name = name;
    return root;
}

// Depth-first search for the first slot whose "level" equals the path, returning the file it would
// read by the same rule as BuildLevelSlot: a non-empty "file", else the path itself. It looks
// through "children" only and does not open templates, so a slot inside a template file is not
// found.
std::optional<std::string> TreeBuilder::LevelSlotFile(const nlohmann::json& nodes, const std::string& path, int depth) {
    constexpr int kMaxDepth = 64;
    // Lists and objects both count as a level of depth. Starting from a list, nested objects sit
    // at depths 1, 3, 5 and so on, so the limit of 64 allows 32 of them.
    if (depth > kMaxDepth) return std::nullopt;
    if (nodes.is_array()) {
        for (const auto& node : nodes)
            if (auto file = LevelSlotFile(node, path, depth + 1)) return file;
        return std::nullopt;
    }
    if (!nodes.is_object()) return std::nullopt;
    if (auto it = nodes.find("level"); it != nodes.end() && it->is_string() && it->get<std::string>() == path) {
        auto file = nodes.find("file");
        return file != nodes.end() && file->is_string() && !file->get<std::string>().empty() ? file->get<std::string>()
                                                                                             : path;
    }
    auto children = nodes.find("children");
    if (children == nodes.end()) return std::nullopt;
    return LevelSlotFile(*children, path, depth + 1);
}

// Builds the template's root in an inner scope, then applies the instance's own keys to it in the
// outer scope. That order lets the instance's values win over the template's, and makes "@/" in
// components added here refer to the file that contains the instance.
GameObject* TreeBuilder::BuildInstance(const nlohmann::json& node, GameObject& parent,
                                       const std::shared_ptr<Scope>& scope, const std::string& parentPath,
                                       std::vector<Task>& later) {
    const nlohmann::json& prefab = node["prefab"];
    auto nameIt = node.find("name");
    std::string path =
        Join(parentPath, nameIt != node.end() && nameIt->is_string() ? nameIt->get<std::string>() : prefab.dump());
    if (!prefab.is_string()) {
        Fail(*scope, path, "\"prefab\" expects a template path, got " + prefab.dump());
        return nullptr;
    }
    std::string name(TemplatePath(prefab.get<std::string>()));
    auto& chain = scope->prefabChain;
    // The chain lists the templates around this node. If A holds B and B holds A again, the chain
    // is A, B when A comes up, and the message reads A → B → A.
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        Fail(*scope, path, "template cycle: " + ChainText(chain, name));
        return nullptr;
    }
    std::shared_ptr<const ContentFile> file;
    try {
        file = library_.Prefab(name);
    } catch (const ContentError& e) {
        errors_.Report(e.what());
        return nullptr;
    }
    if (!file) {
        Fail(*scope, path, "no template named \"" + name + "\"");
        return nullptr;
    }
    // The chain is copied, so this name is seen only inside this instance. The same template may
    // therefore appear twice side by side without counting as a cycle.
    auto inner = std::make_shared<Scope>(Scope{file, nullptr, false, chain});
    inner->prefabChain.push_back(name);
    GameObject* root = BuildNode(file->json, parent, inner, "", later);
    if (!root) return nullptr;
    // Messages use the instance's name if it has one, or else the name the template gave its root.
    std::string here = nameIt != node.end() ? path : Join(parentPath, root->name);
    for (auto& [key, value] : node.items()) {
        if (IsComment(key) || key == "prefab" || key == "overrides" || ApplyObjectKey(*root, key, value, *scope, here))
            continue;
        if (key == "components") {
            if (!value.is_array())
                Fail(*scope, here, "\"components\" expects a list, got " + value.dump());
            else
                for (const auto& spec : value) AddComponentFrom(*root, spec, scope, here);
        } else if (key == "children") {
            QueueChildren(value, *root, scope, here, later);
        } else {
            Fail(*scope, here,
                 "unknown key \"" + key +
                     "\" (a template instance takes prefab, name, active, layer, tag, transform, "
                     "overrides, components, children, note)");
        }
    }
    // Queued last, after the template's children and those the instance adds. Since a subtree
    // finishes before the next task starts, the whole instance exists when the overrides look for
    // objects in it.
    if (auto it = node.find("overrides"); it != node.end()) later.push_back(Task{&*it, root, scope, here, true});
    return root;
}

// Handles the keys shared by plain objects, instances and overrides. The result says whether the
// key was recognised, not whether its value was good: a bad value is reported here and still
// returns true, so the caller does not report the key a second time.
bool TreeBuilder::ApplyObjectKey(GameObject& o, const std::string& key, const nlohmann::json& value, const Scope& scope,
                                 const std::string& path) {
    if (key == "name") {
        if (value.is_string())
            o.name = value.get<std::string>();
        else
            Fail(scope, path, "\"name\" expects text, got " + value.dump());
    } else if (key == "active") {
        if (value.is_boolean())
            o.SetActive(value.get<bool>());
        else
            Fail(scope, path, "\"active\" expects true or false, got " + value.dump());
    } else if (key == "layer") {
        if (std::optional<int> layer = library_.Layers()->Read(value))
            o.SetLayer(*layer);
        else if (value.is_string())
            Fail(scope, path,
                 "\"layer\" expects a whole number 0..31 or a layer name; no layer is named " + value.dump() + " (" +
                     library_.Layers()->NameList() + ")");
        else
            Fail(scope, path, "\"layer\" expects a whole number 0..31, got " + value.dump());
    } else if (key == "tag") {
        if (value.is_string())
            o.tag = value.get<std::string>();
        else
            Fail(scope, path, "\"tag\" expects text, got " + value.dump());
    } else if (key == "transform") {
        ApplyTransform(o, value, scope, path);
    } else {
        return false;
    }
    return true;
}

void TreeBuilder::ApplyTransform(GameObject& o, const nlohmann::json& value, const Scope& scope,
                                 const std::string& path) {
    if (!value.is_object()) {
        Fail(scope, path, "\"transform\" expects {\"position\", \"rotation\", \"scale\"}, got " + value.dump());
        return;
    }
    Transform& t = o.transform();
    FieldContext plain;
    for (auto& [key, v] : value.items()) {
        if (IsComment(key)) continue;
        // The try sits inside the loop, so a bad position is reported and left unset while
        // rotation and scale still apply.
        try {
            if (key == "position") {
                Vec3 p;
                FieldCodec<Vec3>::Read(p, v, plain, key);
                t.SetLocalPosition(p);
            } else if (key == "rotation") {
                float degrees = 0;
                FieldCodec<float>::Read(degrees, v, plain, key);
                t.SetLocalRotation(degrees);
            } else if (key == "scale") {
                if (v.is_number()) {
                    float both = 1;
                    FieldCodec<float>::Read(both, v, plain, key);
                    t.SetLocalScale({both, both, 1});
                } else {
                    Vec3 s;
                    FieldCodec<Vec3>::Read(s, v, plain, key);
                    // A scale of two numbers gets a z of 1: [2, 3] becomes 2, 3, 1, and the single
                    // number 2 above becomes 2, 2, 1.
                    t.SetLocalScale({s.x, s.y, v.size() == 3 ? s.z : 1.f});
                }
            } else {
                Fail(scope, path, "transform: unknown key \"" + key + "\" (position, rotation, scale)");
            }
        } catch (const FieldError& e) {
            Fail(scope, path, "transform: " + FieldMessage(key, e.what()));
        }
    }
}

void TreeBuilder::AddComponentFrom(GameObject& o, const nlohmann::json& spec, const std::shared_ptr<Scope>& scope,
                                   const std::string& path) {
    auto typeIt = spec.is_object() ? spec.find("type") : spec.end();
    if (!spec.is_object() || typeIt == spec.end() || !typeIt->is_string()) {
        Fail(*scope, path, "a component is written as {\"type\": \"Name\", fields…}, got " + spec.dump());
        return;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        Fail(*scope, path, "unknown component \"" + typeName + "\"");
        return;
    }
    std::shared_ptr<Component> component = ComponentRegistry::Create(typeName);
    // Fields are set before the object receives the component, so it arrives with its values in
    // place. The owner is passed separately because the component is not attached yet, and "./" or
    // "../" references start from the owner.
    SetFields(*component, o, *type, spec, scope, path, true);
    o.AddComponent(component);
}

// Sets fields on a new component (fresh) or on an existing one named by an override. Only a fresh
// block carries "type" as the component's name; in an override that key is treated like any other
// field.
void TreeBuilder::SetFields(Component& c, GameObject& owner, const ComponentType& type, const nlohmann::json& fields,
                            const std::shared_ptr<Scope>& scope, const std::string& path, bool fresh) {
    if (!fields.is_object()) {
        Fail(*scope, path, "component " + type.name + ": fields are written as {…}, got " + fields.dump());
        return;
    }
    // Tells the resolveObject callback which field is being read. The pointers refer to the
    // caller's strings and to loop variables, so they are meaningful only while this call runs.
    fieldScope_ = scope;
    fieldObject_ = &owner;
    fieldPath_ = &path;
    fieldComponent_ = &type.name;
    for (auto& [key, value] : fields.items()) {
        if (IsComment(key) || (fresh && key == "type")) continue;
        const FieldInfo* field = type.FindField(key);
        // Applies to any component type, unless the type has a field called "enabled", which then
        // takes precedence.
        if (!field && key == "enabled") {
            if (value.is_boolean())
                c.SetEnabled(value.get<bool>());
            else
                Fail(*scope, path,
                     "component " + type.name + ": \"enabled\" expects true or false, got " + value.dump());
            continue;
        }
        if (!field) {
            Fail(*scope, path, "component " + type.name + ": unknown field \"" + key + "\" (" + FieldList(type) + ")");
            continue;
        }
        fieldName_ = &key;
        try {
            field->set(c, value, context_);
        } catch (const FieldError& e) {
            Fail(*scope, path, "component " + type.name + ": " + FieldMessage(key, e.what()));
        }
    }
}

void TreeBuilder::ApplyOverrides(const Task& task) {
    const nlohmann::json& block = *task.node;
    if (!block.is_object()) {
        Fail(*task.scope, task.path, "\"overrides\" expects {\"child/path\": {…}}, got " + block.dump());
        return;
    }
    for (auto& [childPath, entry] : block.items()) {
        if (IsComment(childPath)) continue;
        std::string path = childPath.empty() ? task.path : Join(task.path, childPath);
        // An empty path means the instance's root. Other paths are looked up below it, and a path
        // that finds nothing is reported without stopping the remaining entries.
        GameObject* target = childPath.empty() ? task.parent : task.parent->Find(childPath);
        if (!target) {
            Fail(*task.scope, task.path, "overrides: the template has no object \"" + childPath + "\"");
            continue;
        }
        ApplyOverride(*target, entry, task.scope, path);
    }
}

void TreeBuilder::ApplyOverride(GameObject& target, const nlohmann::json& entry, const std::shared_ptr<Scope>& scope,
                                const std::string& path) {
    if (!entry.is_object()) {
        Fail(*scope, path, "an override is written as {…}, got " + entry.dump());
        return;
    }
    std::vector<Task> later;
    // nlohmann::json keeps object keys sorted, so file order does not matter here: "components"
    // adds before "removeComponents" takes off, and a capitalised type name comes before both.
    for (auto& [key, value] : entry.items()) {
        if (IsComment(key) || ApplyObjectKey(target, key, value, *scope, path)) continue;
        if (key == "components") {
            if (!value.is_array())
                Fail(*scope, path, "\"components\" expects a list, got " + value.dump());
            else
                for (const auto& spec : value) AddComponentFrom(target, spec, scope, path);
        } else if (key == "children") {
            QueueChildren(value, target, scope, path, later);
        } else if (key == "removeComponents") {
            RemoveComponents(target, value, *scope, path);
        } else if (const ComponentType* type = ComponentRegistry::Find(key)) {
            auto& all = target.components();
            const std::string& typeName = key;  // a lambda may not capture a structured binding in clang 14
            // Takes the first component of that type, so with two of a kind the second cannot be
            // reached from here.
            auto it = std::find_if(all.begin(), all.end(), [&](auto& c) { return c->typeName() == typeName; });
            if (it == all.end())
                Fail(*scope, path, "component " + key + ": the object has no such component");
            else
                SetFields(**it, target, *type, value, scope, path, false);
        } else {
            Fail(*scope, path,
                 "unknown key \"" + key +
                     "\" (an override takes name, active, layer, tag, transform, components, "
                     "removeComponents, children or a component type's fields)");
        }
    }
    // These children are built in later steps, after the whole overrides block has been applied.
    // Another entry of the same block therefore cannot address them.
    Push(later);
}

// A template's component that an instance replaces: it is taken off before anything wakes.
void TreeBuilder::RemoveComponents(GameObject& target, const nlohmann::json& types, const Scope& scope,
                                   const std::string& path) {
    if (!types.is_array()) {
        Fail(scope, path, "\"removeComponents\" expects a list of component types, got " + types.dump());
        return;
    }
    for (const auto& type : types) {
        const std::string name = type.is_string() ? type.get<std::string>() : type.dump();
        auto& all = target.components();
        auto it = std::find_if(all.begin(), all.end(), [&](auto& c) { return c->typeName() == name; });
        if (it == all.end()) {
            Fail(scope, path, "removeComponents: the object has no component " + name);
            continue;
        }
        // Owned here before Discard takes it off the object. It then stays in removed_ until the
        // references are resolved, because a pending reference may still assign into one of its
        // fields.
        std::shared_ptr<Component> kept = *it;
        if (world_.Discard(*kept))
            removed_.push_back(std::move(kept));
        else
            Fail(scope, path, "removeComponents: " + name + " has already woken");
    }
}

// Understands "@" (from the base of the file), "." (from the referring object) and ".." (from a
// parent), and returns null for anything else. A scene's holder can be passed through, so
// "../Door" from a top-level object reaches its neighbour, but the holder itself is never the
// answer.
GameObject* TreeBuilder::ResolvePath(const std::string& path, const Scope& scope, GameObject* from) const {
    std::string_view rest = path;
    if (rest == "@" || rest.starts_with("@/")) {
        GameObject* found = scope.base ? scope.base->Find(rest.substr(1)) : nullptr;
        return found == scope.base && scope.baseIsHolder ? nullptr : found;
    }
    GameObject* at = from;
    if (rest == "." || rest.starts_with("./")) return at->Find(rest.substr(1));
    while (rest == ".." || rest.starts_with("../")) {
        if (at == scope.base || !at->parent()) return nullptr;  // never above the top of the file
        at = at->parent();
        // Removes "../", or just ".." at the end, hence the min. For "../../door" written on
        // house/room/lamp, the first pass moves to room and leaves "../door", the second moves to
        // house and leaves "door", and house/door is found.
        rest.remove_prefix(std::min<size_t>(3, rest.size()));
    }
    if (at == from) return nullptr;  // no prefix: not a reference path
    GameObject* found = at->Find(rest);
    return found == scope.base && scope.baseIsHolder ? nullptr : found;
}

void TreeBuilder::ResolveReferences() {
    ResolveReferences(refs_.size());
}

// Resolves at most the given number of references and returns true once none are left, so this
// work can be spread over frames as well. The position is kept in resolved_ between calls.
bool TreeBuilder::ResolveReferences(size_t most) {
    // Compares what is left instead of adding first, so a huge limit cannot overflow. With 10
    // references, 4 resolved and a limit of 5, 6 are left and the end is 9; the next call has 1
    // left and ends at 10.
    const size_t end = refs_.size() - resolved_ > most ? resolved_ + most : refs_.size();
    for (; resolved_ < end; ++resolved_) {
        PendingRef& ref = refs_[resolved_];
        GameObject* target = ResolvePath(ref.path, *ref.scope, ref.from);
        if (!target) {
            bool shaped = ref.path.starts_with("@") || ref.path.starts_with(".");
            errors_.Report(ref.where + ": reference \"" + ref.path + "\" " +
                           (shaped ? "names no object" : "must start with @/, ./ or ../"));
            // The assign callback is not called for an unresolved reference, so the field keeps
            // the value it had.
            continue;
        }
        ref.assign(target);
    }
    if (resolved_ < refs_.size()) return false;
    refs_.clear();
    resolved_ = 0;
    // Only now can the removed components go, since no reference is left that could write to them.
    removed_.clear();
    return true;
}

// Predicts how many objects a node will produce without building it. An instance counts as its
// template's objects plus its own children: a template of 3 with 1 added child gives 4. Children
// added through overrides and the contents of level files are not included, so the figure is an
// estimate.
size_t TreeBuilder::EstimateObjects(const nlohmann::json& node, ContentLibrary& library, int depth) {
    constexpr int kMaxDepth = 16;  // cycles are reported by the build; the estimate just stops
    if (depth > kMaxDepth) return 0;
    if (node.is_array()) {
        size_t n = 0;
        for (const auto& child : node) n += EstimateObjects(child, library, depth);
        return n;
    }
    if (!node.is_object()) return 0;
    size_t n = 1;
    if (auto it = node.find("prefab"); it != node.end() && it->is_string()) {
        try {
            // Depth grows only when a template is entered, so ordinary nesting does not use up the
            // limit. A template that is missing or fails to load leaves the count at 1.
            if (auto file = library.Prefab(it->get<std::string>())) n = EstimateObjects(file->json, library, depth + 1);
        } catch (const ContentError&) {
        }
    }
    if (auto it = node.find("children"); it != node.end()) n += EstimateObjects(*it, library, depth);
    return n;
}

}  // namespace rumbler
