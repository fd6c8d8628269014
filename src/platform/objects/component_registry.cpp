/*
 * Keeps one process-wide table of component types by name, and uses it to create components and
 * set their fields from JSON. Create stores the registered name in the new component, and SetField
 * reads that name back to find the type and its field. Colour values are also decoded here, from
 * hex text or number arrays.
 */
#include "platform/objects/component_registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/objects/component.h"

namespace rumbler {

namespace {
// Function-local so registrations from any translation unit's static objects find it built.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}
}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

void ComponentRegistry::Add(ComponentType type) {
    // The key is a copy because the type, with its name, is moved into the map in the next
    // statement. Adding a name again replaces its entry.
    std::string key = type.name;
    Types().insert_or_assign(std::move(key), std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    static std::unordered_map<std::type_index, const ComponentType*> byType;
    static size_t indexedCount = 0;
    if (indexedCount != Types().size()) {
        byType.clear();
        // Map entries do not move when others are inserted, so these pointers stay valid. If two
        // names share a C++ type, the one later in sort order wins.
        for (auto& [name, t] : Types()) byType[t.type] = &t;
        indexedCount = Types().size();
    }
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted.
    for (auto& [name, type] : Types()) out.push_back(name);
    return out;
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const ComponentType* type = Find(name);
    if (!type) return nullptr;
    auto c = type->create();
    SetTypeName(*c, type->name);
    return c;
}

void ComponentRegistry::SetField(Component& component, std::string_view field, const nlohmann::json& value,
                                 FieldContext& context) {
    const ComponentType* type = Find(component.typeName());
    const FieldInfo* info = type ? type->FindField(field) : nullptr;
    // An unregistered component type ends in this same error as an unknown field.
    if (!info) throw FieldError("component " + component.typeName() + " has no field \"" + std::string(field) + "\"");
    info->set(component, value, context);
}

void FieldCodec<Color>::Read(Color& m, const nlohmann::json& v, FieldContext&, const std::string& f) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // "#ff8000" reads ff, 80 and 00 at offsets 1, 3 and 5, giving 1, 128/255 and 0, with alpha
        // 1 as there are only 7 characters.
        auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.f; };
        // Every digit is checked before hex runs, since stoi would accept a pair such as "1z" as
        // 1.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) ThrowFieldType(f, "a colour \"#rrggbb\" or \"#rrggbbaa\"", v);
        m = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
        return;
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) ThrowFieldType(f, "[r, g, b, a]", v);
    m = {ReadComponent(v, 0, f, "[r, g, b, a]"), ReadComponent(v, 1, f, "[r, g, b, a]"),
         ReadComponent(v, 2, f, "[r, g, b, a]"), v.size() == 4 ? ReadComponent(v, 3, f, "[r, g, b, a]") : 1.f};
}

}  // namespace rumbler
