#include "engine/data/Registry.h"

namespace engine {

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

bool ClassInfo::IsA(std::type_index type) const {
    for (const auto& t : types)
        if (t == type) return true;
    return false;
}

std::unique_ptr<Component> ClassInfo::Make() const {
    auto c = create();
    c->classInfo_ = this;
    return c;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
