#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"

namespace engine {

/// One designer-set field of a component class: its name in scene files, its type's name,
/// how to read a value of it from a file (refs are resolved once the objects exist), and how
/// to write a component's value of it as a file would (the class list shows defaults so).
struct FieldInfo {
    std::string name;
    std::string typeName;
    /// One line for designers: what the field does, with its unit.
    std::string description;
    std::function<std::shared_ptr<const FieldValue>(const nlohmann::json&, LoadContext&, std::string& error)>
        parse;
    std::function<nlohmann::json(const Component&, const LayerTable&)> write;
};

/// A registration that would lose fields: a class inheriting from one not registered (or
/// declared abstract) before it. Thrown while the modules and the game register their
/// classes, so the program stops at start-up with the message.
class RegistrationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The C++ name of a type, for registration messages.
std::string TypeNameOf(const std::type_info& type);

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
    /// Null for an abstract class: a base that only lends its fields to its subclasses.
    std::function<std::unique_ptr<Component>()> create;
    /// Whether a component is of this class's C++ type (or derives from it).
    std::function<bool(const Component&)> isInstance;
    /// The registered base classes taken over by Inherit, nearest first.
    std::vector<const ClassInfo*> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<std::type_index> types;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    bool IsA(std::type_index type) const;
    /// Creates a component of this class with its defaults, tagged with this class (null for
    /// an abstract class).
    std::unique_ptr<Component> Make() const;
    bool abstract() const { return !create; }
};

template <class C>
class ClassBuilder;

/// The component classes that scene and template files may name. Each subsystem registers
/// its classes explicitly (a Register function per folder), never by static initialisers.
class Registry {
public:
    template <class C>
    ClassBuilder<C> Register(std::string name);
    /// Declares a base class that files cannot name, whose fields its subclasses take over
    /// with Inherit (Collider2D for the box, circle and polygon colliders).
    template <class C>
    ClassBuilder<C> Abstract(std::string name);

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class C>
    const ClassInfo* InfoOf() const {
        return Find(std::type_index(typeid(C)));
    }
    /// Every class files may name, in registration order (the docs and the level checker list them).
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }
    /// Registrations that lose fields silently: a class whose C++ type derives from another
    /// registered class without taking over its fields (a forgotten Inherit). Empty when sound.
    std::vector<std::string> Problems() const;

private:
    template <class C>
    friend class ClassBuilder;
    template <class C>
    ClassInfo& Add(std::string name, bool abstract);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::vector<std::unique_ptr<ClassInfo>> abstract_;
    std::unordered_map<std::string, ClassInfo*> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

/// Declares the fields of a class once: `registry.Register<Pig>("Pig").Inherit<Enemy>().Field("speed",
/// &Pig::speed, "walk speed, units/s");`
template <class C>
class ClassBuilder {
public:
    ClassBuilder(Registry& registry, ClassInfo& info) : registry_(registry), info_(info) {}

    template <class T>
    ClassBuilder& Field(std::string name, T C::*member, std::string description) {
        FieldInfo f;
        f.name = std::move(name);
        f.description = std::move(description);
        f.typeName = FieldCodec<T>::TypeName();
        f.write = [member](const Component& c, const LayerTable& layers) {
            return FieldCodec<T>::Write(static_cast<const C&>(c).*member, layers);
        };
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

    /// Takes over the fields and methods of a base class registered (or declared abstract)
    /// before this one, and lets references ask for the base type. A field or method this
    /// class declares itself, before or after, replaces the base's of the same name: each
    /// name is there once. A base not registered yet throws RegistrationError: its fields
    /// would be lost.
    template <class Base>
    ClassBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, C> && !std::is_same_v<Base, C>);
        const ClassInfo* base = registry_.template InfoOf<Base>();
        if (!base)
            throw RegistrationError("class \"" + info_.name + "\" inherits from " + TypeNameOf(typeid(Base)) +
                                    ", which is not registered yet: register the base first, or declare "
                                    "it with Registry::Abstract");
        for (const auto& f : base->fields)
            if (!info_.FindField(f.name)) info_.fields.push_back(f);
        for (const auto& m : base->methods)
            if (!info_.FindMethod(m.name)) info_.methods.push_back(m);
        for (const auto& t : base->types)
            if (!info_.IsA(t)) info_.types.push_back(t);
        info_.bases.push_back(base);
        return *this;
    }

private:
    Registry& registry_;
    ClassInfo& info_;
};

template <class C>
ClassInfo& Registry::Add(std::string name, bool abstract) {
    static_assert(std::is_base_of_v<Component, C>);
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    if constexpr (!std::is_abstract_v<C>)
        if (!abstract) info->create = [] { return std::unique_ptr<Component>(MakeComponent<C>()); };
    info->isInstance = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
    info->types.push_back(std::type_index(typeid(C)));
    ClassInfo& ref = *info;
    if (auto it = byName_.find(name); !abstract && it != byName_.end()) {
        *it->second = std::move(*info);
        return *it->second;
    }
    (abstract ? abstract_ : classes_).push_back(std::move(info));
    if (!abstract) byName_[name] = &ref;
    byType_[std::type_index(typeid(C))] = &ref;
    return ref;
}

template <class C>
ClassBuilder<C> Registry::Register(std::string name) {
    static_assert(!std::is_abstract_v<C>, "a class with pure virtual methods is declared with Abstract");
    return ClassBuilder<C>(*this, Add<C>(std::move(name), false));
}

template <class C>
ClassBuilder<C> Registry::Abstract(std::string name) {
    return ClassBuilder<C>(*this, Add<C>(std::move(name), true));
}

}  // namespace engine
