#pragma once
// A behaviour that writes down every contact call its object receives, with the physics step
// it came in, and can run a test's code from inside a handler.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace physics_tests {

class ContactProbe : public engine::Component {
public:
    struct Call {
        std::string kind;   // "trigger enter", "trigger stay", "trigger exit", "collision enter", ...
        std::string other;  // the other object's name
        uint64_t step;
        engine::Collision2D collision;  // collision calls only
    };
    std::vector<Call> calls;
    /// Runs inside each handler, after the call is written down.
    std::function<void(ContactProbe&, const Call&)> onCall;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& c : calls) n += c.kind == kind;
        return n;
    }
    const Call* First(const std::string& kind) const {
        for (const auto& c : calls)
            if (c.kind == kind) return &c;
        return nullptr;
    }
    std::vector<uint64_t> Steps(const std::string& kind) const {
        std::vector<uint64_t> out;
        for (const auto& c : calls)
            if (c.kind == kind) out.push_back(c.step);
        return out;
    }

    void OnTriggerEnter2D(engine::Collider2D& o) override { Note("trigger enter", o, nullptr); }
    void OnTriggerStay2D(engine::Collider2D& o) override { Note("trigger stay", o, nullptr); }
    void OnTriggerExit2D(engine::Collider2D& o) override { Note("trigger exit", o, nullptr); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Note("collision enter", *c.collider, &c);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("collision exit", *c.collider, &c); }

    static void Register(engine::Registry& registry) { registry.Register<ContactProbe>("ContactProbe"); }

private:
    void Note(const char* kind, engine::Collider2D& other, const engine::Collision2D* c) {
        auto* world = scene().System<engine::PhysicsWorld>();
        Call call{kind, other.gameObject().name(), world ? world->stepCount() : 0,
                  c ? *c : engine::Collision2D{}};
        calls.push_back(call);
        if (onCall) onCall(*this, call);
    }
};

}  // namespace physics_tests
