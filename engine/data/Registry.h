#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"

namespace engine {

/// One designer-set field of a component class: its name in scene files, its type's name,
/// and how to read a value of it from a file (refs are resolved once the objects exist).
struct FieldInfo {
    std::string name;
    std::string typeName;
    /// One line for designers: what the field does, with its unit.
    std::string description;
    std::function<std::shared_ptr<const FieldValue>(const nlohmann::json&, LoadContext&, std::string& error)>
        parse;
};

/// A public operation of a component class that data may call by name: a button's click
/// written as {"target": "Menu", "method": "NewGame"} calls Entry::NewGame on that object.
struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
};

/// A component class the loader can create: its name, a factory, its fields (its bases'
/// fields included), the methods data may call, and the C++ types it can be referred to as.
struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::type_index> types;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    bool IsA(std::type_index type) const;
    /// Creates a component of this class with its defaults, tagged with this class.
    std::unique_ptr<Component> Make() const;
};

template <class C>
class ClassBuilder;

/// The component classes that scene and template files may name. Each subsystem registers
/// its classes explicitly (a Register function per folder), never by static initialisers.
class Registry {
public:
    template <class C>
    ClassBuilder<C> Register(std::string name);

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class C>
    const ClassInfo* InfoOf() const {
        return Find(std::type_index(typeid(C)));
    }
    /// Every class, in registration order (the docs and the level checker list them).
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
    template <class C>
    friend class ClassBuilder;
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::string, ClassInfo*> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

/// Declares the fields of a class once: `registry.Register<Pig>("Pig").Inherit<Enemy>().Field("speed",
/// &Pig::speed);`
template <class C>
class ClassBuilder {
public:
    ClassBuilder(Registry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

    template <class T>
    ClassBuilder& Field(std::string name, T C::*member, std::string description = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.description = std::move(description);
        f.typeName = FieldCodec<T>::TypeName();
        f.parse = [member](const nlohmann::json& j, LoadContext& ctx,
                           std::string& error) -> std::shared_ptr<const FieldValue> {
            auto value = std::make_shared<TypedFieldValue<C, T>>(member);
            if (!FieldCodec<T>::Parse(j, ctx, value->parsed, error)) return nullptr;
            value->deferred = FieldCodec<T>::kDeferred;
            return value;
        };
        for (auto& existing : info_.fields)
            if (existing.name == f.name) {
                existing = std::move(f);
                return *this;
            }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Lets data call `method` by name (button clicks and other widget events).
    ClassBuilder& Method(std::string name, void (C::*method)()) {
        MethodInfo m{std::move(name), [method](Component& c) { (static_cast<C&>(c).*method)(); }};
        for (auto& existing : info_.methods)
            if (existing.name == m.name) {
                existing = std::move(m);
                return *this;
            }
        info_.methods.push_back(std::move(m));
        return *this;
    }

    /// Takes over the fields and methods of an already registered base class, and lets
    /// references ask for the base type.
    template <class Base>
    ClassBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, C>);
        if (const ClassInfo* base = registry_.template InfoOf<Base>()) {
            for (const auto& f : base->fields) info_.fields.push_back(f);
            for (const auto& m : base->methods) info_.methods.push_back(m);
            for (const auto& t : base->types) info_.types.push_back(t);
        } else {
            info_.types.push_back(std::type_index(typeid(Base)));
        }
        return *this;
    }

private:
    Registry& registry_;
    ClassInfo& info_;
};

template <class C>
ClassBuilder<C> Registry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, C>);
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
    info->types.push_back(std::type_index(typeid(C)));
    ClassInfo& ref = *info;
    if (auto it = byName_.find(name); it != byName_.end()) {
        *it->second = std::move(*info);
        return ClassBuilder<C>(*this, *it->second);
    }
    classes_.push_back(std::move(info));
    byName_[name] = &ref;
    byType_[std::type_index(typeid(C))] = &ref;
    return ClassBuilder<C>(*this, ref);
}

}  // namespace engine
