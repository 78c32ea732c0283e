// A behaviour made during a frame has started, with the references it takes in Start, before
// the first physics step that can touch it: it never meets a contact unstarted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsStage.h"

namespace physics_tests {
namespace {

// Takes the zone it is told of and its own body in Start, and writes down at each trigger call
// whether it had started and had them.
class StartWatcher : public engine::Component {
public:
    std::string zoneName;

    struct Seen {
        bool started;
        bool zoneSet;
        bool bodySet;
        uint64_t step;
    };
    std::vector<Seen> seen;
    uint64_t madeAtStep = 0;

    void Awake() override { madeAtStep = World().stepCount(); }
    void Start() override {
        zone_ = engine::ObjectRef(scene().Find(zoneName));
        body_ = gameObject().GetComponent<engine::Rigidbody2D>();
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { Note(); }
    void OnTriggerStay2D(engine::Collider2D&) override { Note(); }

    static void Register(engine::Registry& registry) {
        registry.Register<StartWatcher>("StartWatcher")
            .Field("zoneName", &StartWatcher::zoneName, "the object it looks for in Start");
    }

private:
    engine::PhysicsWorld& World() { return *scene().System<engine::PhysicsWorld>(); }
    void Note() {
        seen.push_back({started(), zone_.Get() != nullptr, body_ != nullptr, World().stepCount()});
    }
    engine::ObjectRef zone_;
    engine::Rigidbody2D* body_ = nullptr;
};

// Runs a test's code in its own Update.
class Spawner : public engine::Component {
public:
    std::function<void(Spawner&)> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
};

enum class Made { InUpdate, InContactHandler, AddedByHandlerOfItsOwnContact, WithLoadedScene };
struct MadeCase {
    const char* name;
    Made made;
    // Frame length in seconds: 0.04 gives two physics steps a frame, so a behaviour made by a
    // handler of the first step meets the second step within the same frame.
    float frame;
};

class StartBeforeContact : public ::testing::TestWithParam<MadeCase> {};

TEST_P(StartBeforeContact, TheFirstContactFindsItStartedWithItsReferences) {
    const MadeCase& param = GetParam();
    PhysicsStage stage;
    StartWatcher::Register(stage.runner.engine().registry());
    engine::Scene& scene = stage.scene();
    const engine::Template* watcher = stage.runner.engine().templates().Load("Watcher");
    ASSERT_TRUE(watcher);

    StartWatcher* made = nullptr;
    // Outlives the handlers below, which run in the frames after this block.
    bool done = false;
    if (param.made == Made::WithLoadedScene) {
        // The watcher comes before the zone in the file: every object exists before any starts.
        ASSERT_TRUE(stage.runner.Load("WatcherInZone"));
        made = scene.Find("Watcher")->GetComponent<StartWatcher>();
    } else {
        engine::GameObject& zone = stage.Object("Zone", {0, 0});
        stage.Box(zone, {2, 2}, true);
        engine::GameObject& tripwire = stage.Object("Tripwire", {0, 0});
        stage.Body(tripwire, engine::BodyType::Kinematic);
        stage.Box(tripwire, {0.5f, 0.5f});
        if (param.made == Made::InUpdate) {
            tripwire.AddComponent<Spawner>().onUpdate = [&](Spawner& self) {
                if (done || self.scene().time().frameCount < 3) return;
                done = true;
                made = self.scene().Instantiate(*watcher, {0, 0, 0}).GetComponent<StartWatcher>();
            };
        } else {
            stage.Probe(tripwire).onCall = [&](ContactProbe& self, const ContactProbe::Call& call) {
                if (done || call.kind != "trigger enter") return;
                done = true;
                if (param.made == Made::InContactHandler) {
                    made = self.scene().Instantiate(*watcher, {0, 0, 0}).GetComponent<StartWatcher>();
                } else {
                    made = &self.gameObject().AddComponent<StartWatcher>();
                    made->zoneName = "Zone";
                }
            };
        }
    }

    for (int i = 0; i < 10 && !(made && !made->seen.empty()); ++i) stage.runner.engine().Frame(param.frame);
    ASSERT_TRUE(made) << "the behaviour was never made";
    ASSERT_FALSE(made->seen.empty()) << "the behaviour never met the zone";
    const StartWatcher::Seen& first = made->seen.front();
    EXPECT_TRUE(first.started) << "a contact reached it before its Start";
    EXPECT_TRUE(first.zoneSet) << "the reference it takes in Start was empty at its first contact";
    EXPECT_TRUE(first.bodySet);
    EXPECT_EQ(first.step, made->madeAtStep + 1) << "the first step after it was made touches it";
    for (const auto& s : made->seen) EXPECT_TRUE(s.started && s.zoneSet);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartBeforeContact,
                         ::testing::Values(MadeCase{"InUpdate", Made::InUpdate, 0.02f},
                                           MadeCase{"InContactHandler", Made::InContactHandler, 0.04f},
                                           MadeCase{"AddedByHandlerOfItsOwnContact",
                                                    Made::AddedByHandlerOfItsOwnContact, 0.04f},
                                           MadeCase{"WithLoadedScene", Made::WithLoadedScene, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_tests
