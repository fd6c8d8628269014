#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/objects/component.h"
#include "platform/objects/field_codec.h"

namespace rumbler {

class Component;

// One data field of a component type: how to set it from data, read it back and copy it.
struct FieldInfo {
    std::string name;
    std::string typeName;  // "int", "float", "string", "Vec3", "ref", … for error messages and tools
    nlohmann::json defaultValue;
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> set;
    std::function<nlohmann::json(const Component&)> get;
    std::function<void(const Component&, Component&)> copy;
    // Re-points references into a copied tree (Instantiate); no-op for plain values.
    std::function<void(Component&, const ObjectMap&)> remap;
};

// A child a component finds by its path below the component's object ("输入/刹车按钮").
// --check-assets reports every scene and template where a required one is missing.
struct ChildPath {
    std::string path;
    bool required = true;
};
inline ChildPath Required(std::string path) {
    return {std::move(path), true};
}
inline ChildPath Optional(std::string path) {
    return {std::move(path), false};
}

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<ChildPath> children;  // the children it finds by path
    const FieldInfo* FindField(std::string_view field) const;
};

// Component types by name, so scene data can construct components and set their fields.
class ComponentRegistry {
  public:
    static void Add(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    static std::vector<std::string> Names();
    // A new component of the named type, its typeName set; nullptr for an unknown name.
    static std::shared_ptr<Component> Create(std::string_view name);
    // Sets one field by name; throws FieldError for an unknown field or a value of the wrong type.
    static void SetField(Component& component, std::string_view field, const nlohmann::json& value,
                         FieldContext& context);
};

// Builds a FieldInfo for a data member of T.
template <class T, class M>
FieldInfo Field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = FieldCodec<M>::kTypeName;
    f.set = [member, n = f.name](Component& c, const nlohmann::json& value, FieldContext& ctx) {
        FieldCodec<M>::Read(static_cast<T&>(c).*member, value, ctx, n);
    };
    f.get = [member](const Component& c) { return FieldCodec<M>::Write(static_cast<const T&>(c).*member); };
    f.copy = [member](const Component& from, Component& to) {
        static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
    };
    f.remap = [member](Component& c, const ObjectMap& map) { FieldRemap<M>::Apply(static_cast<T&>(c).*member, map); };
    T probe;
    f.defaultValue = f.get(probe);
    return f;
}

// Registers T under `name`, from a function next to the component that its layer's registration
// calls (see layer_registration.h):
//   void RegisterFuelDevice() { RegisterComponent<FuelDevice>("FuelDevice", {Field("addFuel", &FuelDevice::addFuel)});
//   }
// A component that finds children by path lists them after its fields, next to the code that
// finds them:
//   RegisterComponent<BrakeDevice>("BrakeDevice", {}, {Required(kBrakeButton)});
template <class T>
void RegisterComponent(std::string name, std::vector<FieldInfo> fields = {}, std::vector<ChildPath> children = {}) {
    ComponentRegistry::Add(
        {std::move(name), typeid(T), [] { return MakeComponent<T>(); }, std::move(fields), std::move(children)});
}

}  // namespace rumbler
