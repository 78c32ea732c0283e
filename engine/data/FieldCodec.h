#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class Component;
class GameObject;
struct Template;
class TemplateLibrary;

/// Where a value was written while a file is read: for error messages and for turning object
/// paths into the file's node numbers.
struct LoadContext {
    AssetStore& assets;
    TemplateLibrary& templates;
    const LayerTable& layers;
    std::string file;
    std::string objectPath;
    /// Node number of an object path of this file, or -1. Paths are written from the file's
    /// root objects ("Canvas/Score"); in a template "." is the template's root.
    std::function<int(const std::string& path)> findNode;
    /// Whether the object at a node carries a component of the given C++ type.
    std::function<bool(int node, std::type_index type)> nodeHas;
    /// Whether the object at a node carries a component whose class data may call `method` on.
    std::function<bool(int node, std::string_view method)> nodeHasMethod;
};

/// The objects made from a file, by node number, for resolving references once all exist.
struct ResolveContext {
    const std::vector<GameObject*>& nodes;
};

/// A value read from a file for one field, applied to each component made from that file.
class FieldValue {
public:
    virtual ~FieldValue() = default;
    virtual void Apply(Component& target, const ResolveContext& ctx) const = 0;
    /// References wait until every object of the file exists.
    bool deferred = false;
};

/// A reference written in a file, as a node number of that file.
struct NodeRef {
    int node = -1;  // -1: the empty reference
};

GameObject* ResolveNode(const ResolveContext& ctx, const NodeRef& ref);
/// Reads a JSON number that a float holds. False for anything else, and for numbers past a
/// float's range: they would turn into infinities that no transform or body can take.
bool ReadFloat(const nlohmann::json& j, float& out);
Component* FindComponentOf(GameObject& object, std::type_index type);

/// How values of type T are written in files. Specialisations give TypeName, Parse, Resolve
/// and Write (a value as a file would write it: the class list shows defaults with it);
/// `Parsed` is what Parse keeps until the objects exist.
template <class T, class Enable = void>
struct FieldCodec;

#define ENGINE_PLAIN_CODEC(Type, Name)                                                                 \
    template <>                                                                                        \
    struct FieldCodec<Type> {                                                                          \
        using Parsed = Type;                                                                           \
        static constexpr bool kDeferred = false;                                                       \
        static const char* TypeName() { return Name; }                                                 \
        static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error); \
        static void Resolve(const Parsed& p, const ResolveContext&, Type& out) { out = p; }            \
        static nlohmann::json Write(const Type& value, const LayerTable& layers);                      \
    };
ENGINE_PLAIN_CODEC(bool, "bool")
ENGINE_PLAIN_CODEC(int32_t, "int")
ENGINE_PLAIN_CODEC(float, "float")
ENGINE_PLAIN_CODEC(std::string, "text")
ENGINE_PLAIN_CODEC(Vector2, "vector2")
ENGINE_PLAIN_CODEC(Vector3, "vector3")
ENGINE_PLAIN_CODEC(Color, "color")
ENGINE_PLAIN_CODEC(LayerMask, "layer mask")
#undef ENGINE_PLAIN_CODEC

/// Enumerations are written as their whole number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Parsed = E;
    static constexpr bool kDeferred = false;
    static const char* TypeName() { return "int"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error) {
        int32_t v = 0;
        if (!FieldCodec<int32_t>::Parse(j, ctx, v, error)) return false;
        out = E(v);
        return true;
    }
    static void Resolve(const Parsed& p, const ResolveContext&, E& out) { out = p; }
    static nlohmann::json Write(const E& value, const LayerTable&) { return int32_t(value); }
};

/// A reference to an object or component of the same file, written as its object path
/// (null for none).
template <class T>
struct FieldCodec<Ref<T>> {
    using Parsed = NodeRef;
    static constexpr bool kDeferred = true;
    static const char* TypeName() { return "reference"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error) {
        if (j.is_null()) return true;
        if (!j.is_string()) {
            error = "expected an object path (text) or null";
            return false;
        }
        out.node = ctx.findNode(j.get<std::string>());
        if (out.node < 0) {
            error = "no object \"" + j.get<std::string>() + "\" in this file";
            return false;
        }
        if constexpr (!std::is_same_v<T, GameObject>) {
            if (!ctx.nodeHas(out.node, std::type_index(typeid(T)))) {
                error = "object \"" + j.get<std::string>() + "\" has no component of the referenced kind";
                return false;
            }
        }
        return true;
    }
    static void Resolve(const Parsed& p, const ResolveContext& ctx, Ref<T>& out) {
        GameObject* o = ResolveNode(ctx, p);
        if constexpr (std::is_same_v<T, GameObject>) {
            out = Ref<T>(o);
        } else {
            out = o ? Ref<T>(static_cast<T*>(FindComponentOf(*o, std::type_index(typeid(T))))) : Ref<T>();
        }
    }
    /// Only the empty reference has a text of its own: an object path belongs to a file.
    static nlohmann::json Write(const Ref<T>& value, const LayerTable&) {
        return value ? nlohmann::json("(an object)") : nlohmann::json(nullptr);
    }
};

/// A list of values: a JSON array.
template <class T>
struct FieldCodec<std::vector<T>> {
    using Parsed = std::vector<typename FieldCodec<T>::Parsed>;
    static constexpr bool kDeferred = FieldCodec<T>::kDeferred;
    static const char* TypeName() { return "list"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error) {
        if (!j.is_array()) {
            error = "expected a list";
            return false;
        }
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::Parse(j[i], ctx, out[i], error)) {
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        return true;
    }
    static void Resolve(const Parsed& p, const ResolveContext& ctx, std::vector<T>& out) {
        out.resize(p.size());
        for (size_t i = 0; i < p.size(); ++i) FieldCodec<T>::Resolve(p[i], ctx, out[i]);
    }
    static nlohmann::json Write(const std::vector<T>& value, const LayerTable& layers) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& v : value) out.push_back(FieldCodec<T>::Write(v, layers));
        return out;
    }
};

/// A named asset (sprite, clip, animation controller), written as its name (null for none).
template <class T>
struct FieldCodec<const T*> {
    using Parsed = const T*;
    static constexpr bool kDeferred = false;
    static const char* TypeName() { return "asset"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            error = "expected an asset name (text) or null";
            return false;
        }
        out = ctx.assets.Load<T>(j.get<std::string>(), &error);
        return out != nullptr;
    }
    static void Resolve(const Parsed& p, const ResolveContext&, const T*& out) { out = p; }
    static nlohmann::json Write(const T* value, const LayerTable&) {
        if (!value) return nullptr;
        if constexpr (requires { value->name; })
            return value->name;
        else
            return "(an asset)";
    }
};

/// A template, written as its name; templates may refer to themselves or to each other.
template <>
struct FieldCodec<const Template*> {
    using Parsed = const Template*;
    static constexpr bool kDeferred = false;
    static const char* TypeName() { return "template"; }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error);
    static void Resolve(const Parsed& p, const ResolveContext&, const Template*& out) { out = p; }
    static nlohmann::json Write(const Template* value, const LayerTable& layers);
};

/// The value of one field of class C, as read from a file.
template <class C, class T>
class TypedFieldValue final : public FieldValue {
public:
    explicit TypedFieldValue(T C::*member) : member_(member) {}
    void Apply(Component& target, const ResolveContext& ctx) const override {
        FieldCodec<T>::Resolve(parsed, ctx, static_cast<C&>(target).*member_);
    }
    typename FieldCodec<T>::Parsed parsed{};

private:
    T C::*member_;
};

}  // namespace engine
