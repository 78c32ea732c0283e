#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/ObjectDesc.h"
#include "engine/data/Registry.h"
#include "engine/runtime/Engine.h"

namespace core_tests {

/// A behaviour that writes what happens to it into one shared journal, so a test can check
/// the order of the life cycle across objects.
class Probe : public engine::Component {
public:
    // Designer-set fields, as a scene file sets them.
    std::string label;
    engine::ObjectRef peer;
    engine::Ref<Probe> partner;
    float speed = 1;
    const engine::Template* spawn = nullptr;

    /// Run from Update, for tests that need to act inside a frame.
    std::function<void(Probe&)> onUpdate;

    static inline std::vector<std::string> journal;
    static inline int staticValue = 0;

    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& what) {
        journal.push_back(what + " " + label + " @" + std::to_string(scene().time().frameCount));
    }

    static void Register(engine::Registry& registry) {
        registry.Register<Probe>("Probe")
            .Field("label", &Probe::label, "name written in the journal")
            .Field("peer", &Probe::peer, "another object of the file")
            .Field("partner", &Probe::partner, "another probe of the file")
            .Field("speed", &Probe::speed, "a number, units/s")
            .Field("spawn", &Probe::spawn, "template made on demand");
    }
    /// Index of the first journal line starting with `prefix`, or -1.
    static int Find(const std::string& prefix) {
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i].rfind(prefix, 0) == 0) return int(i);
        return -1;
    }
};

}  // namespace core_tests
