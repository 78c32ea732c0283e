#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/ui/UiBinding.h"

namespace engine {

/// A widget's event (a click, a press, a new slider value): the handlers the scene file
/// binds by name, then those the code adds. Invoking calls them all, in that order.
///
/// In a scene file an event is one binding or a list of them:
/// `"onClick": {"target": "Manager", "method": "NewGame"}` or `"onClick": [{...}, {...}]`.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Calls the bound methods (which take no arguments), then the listeners with `args`.
    void Invoke(Args... args) const {
        for (size_t i = 0; i < bindings.size(); ++i) bindings[i].Invoke();
        // A listener may add or remove listeners: call a copy, and only those there at the start.
        for (size_t i = 0, n = listeners_.size(); i < n && i < listeners_.size(); ++i) {
            Listener call = listeners_[i];
            call(args...);
        }
    }
    size_t listenerCount() const { return listeners_.size(); }

    /// The handlers bound in the scene file.
    std::vector<UiBinding> bindings;

private:
    std::vector<Listener> listeners_;
};

/// Scene files write an event as {"target": object path, "method": name}, a list of those,
/// or null. The target must carry a component whose class data may call that method.
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    struct Parsed {
        std::vector<std::pair<NodeRef, std::string>> calls;
    };
    static constexpr bool kDeferred = true;
    static const char* TypeName() { return "event"; }
    static bool ParseOne(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error) {
        if (!j.is_object()) {
            error = "expected {\"target\": object path, \"method\": name}";
            return false;
        }
        for (auto& [key, value] : j.items()) {
            (void)value;
            if (key != "target" && key != "method") {
                error = "unknown key \"" + key + "\" (an event names its \"target\" and \"method\")";
                return false;
            }
        }
        auto target = j.find("target");
        auto method = j.find("method");
        if (target == j.end() || !target->is_string() || method == j.end() || !method->is_string()) {
            error = "an event needs a \"target\" object path and a \"method\" name (text)";
            return false;
        }
        NodeRef node{ctx.findNode(target->get<std::string>())};
        if (node.node < 0) {
            error = "no object \"" + target->get<std::string>() + "\" in this file";
            return false;
        }
        if (ctx.nodeHasMethod && !ctx.nodeHasMethod(node.node, method->get<std::string>())) {
            error = "no component of \"" + target->get<std::string>() + "\" has a method \"" +
                    method->get<std::string>() + "\" that data may call";
            return false;
        }
        out.calls.emplace_back(node, method->get<std::string>());
        return true;
    }
    static bool Parse(const nlohmann::json& j, LoadContext& ctx, Parsed& out, std::string& error) {
        if (j.is_null()) return true;
        if (!j.is_array()) return ParseOne(j, ctx, out, error);
        for (size_t i = 0; i < j.size(); ++i)
            if (!ParseOne(j[i], ctx, out, error)) {
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        return true;
    }
    static void Resolve(const Parsed& p, const ResolveContext& ctx, UiEvent<Args...>& out) {
        out.bindings.clear();
        for (const auto& [node, method] : p.calls)
            out.bindings.push_back({ObjectRef(ResolveNode(ctx, node)), method});
    }
    /// The handlers' objects belong to a file; a fresh event has none.
    static nlohmann::json Write(const UiEvent<Args...>& value, const LayerTable&) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& b : value.bindings) out.push_back({{"method", b.method}});
        return value.bindings.empty() ? nlohmann::json(nullptr) : out;
    }
};

}  // namespace engine
