/*
 * Looks up component classes and their members, creates components from them, and checks that
 * registrations lost no fields. The lookups return null for an unknown name or type and leave the
 * message to the caller.
 */
#include "engine/data/Registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

// The demangler allocates its result with malloc, hence the free, which also accepts null. If it
// fails, the raw name from type_info is returned.
std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    char* shown = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && shown ? shown : type.name();
    std::free(shown);
    return name;
}

// The pointer leads into the fields vector, so it holds until that vector changes.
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
    if (!create) return nullptr;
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

// Each concrete class is created once, because isInstance needs a live object for its
// dynamic_cast.
std::vector<std::string> Registry::Problems() const {
    std::vector<std::string> problems;
    std::vector<const ClassInfo*> all;
    for (const auto& c : classes_) all.push_back(c.get());
    for (const auto& c : abstract_) all.push_back(c.get());
    for (const ClassInfo* cls : all)
        for (size_t i = 0; i < cls->fields.size(); ++i)
            for (size_t j = i + 1; j < cls->fields.size(); ++j)
                if (cls->fields[i].name == cls->fields[j].name)
                    problems.push_back("class \"" + cls->name + "\" has field \"" + cls->fields[i].name +
                                       "\" twice");
    for (const auto& cls : classes_) {
        auto instance = cls->Make();
        for (const ClassInfo* base : all) {
            if (base == cls.get() || !base->isInstance(*instance)) continue;
            // The first entry of types is the class's own type, put there by Registry::Add;
            // inherited ones follow it.
            if (!cls->IsA(base->types.front())) {
                problems.push_back("class \"" + cls->name + "\" derives from \"" + base->name +
                                   "\" but does not Inherit it: its fields are lost");
                continue;
            }
            // Inherit copies the fields the base has at that moment, so a field given to the base
            // afterwards is missing here.
            for (const auto& f : base->fields)
                if (!cls->FindField(f.name))
                    problems.push_back("class \"" + cls->name + "\" lacks field \"" + f.name + "\" of \"" +
                                       base->name + "\"");
        }
    }
    return problems;
}

}  // namespace engine
