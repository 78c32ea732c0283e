#pragma once
// The bonus stage's fixtures: a level with a timed and a key-operated trigger ("7-1"), and
// the bonus stages it leads to, run with the real hero and stepped frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "tests/game/HeroLevelTest.h"
#include "tests/game/progress/SavedRecord.h"

namespace bonus_test {

struct BonusTest : testing_support::HeroLevelTest {
    BonusTest() : HeroLevelTest("tests/fixtures/level/bonus") {}

    void Seconds(float seconds) { runner.Seconds(seconds); }
    engine::GameObject* Find(const std::string& name) { return runner.Find(name); }
    /// A root object by name, active or not.
    engine::ObjectRef FindAny(const std::string& name) {
        for (engine::GameObject* object : runner.scene().Roots())
            if (object->name() == name) return object->ref();
        ADD_FAILURE() << "no object \"" << name << "\"";
        return {};
    }
    const std::string& SceneName() { return runner.engine().activeSceneName(); }
    std::optional<game::GameData> Record() { return progress_tests::SavedRecord(runner); }
    /// Puts the hero at (x, his standing height).
    void PlaceHero(float x) { hero->transform().SetPosition({x, 0.13f, 0}); }
    /// Frames until `done` holds, at most `limit`; the count, or -1 when it never held.
    template <class F>
    int FramesUntil(F done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (done()) return frame;
        }
        return -1;
    }
};

}  // namespace bonus_test
