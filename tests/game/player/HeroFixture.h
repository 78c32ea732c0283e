#pragma once
// A headless level for the hero: the fixture scenes of tests/fixtures/player, the hero made
// from the fixture's Hero template, keys pressed on the input device, sounds read from the
// headless mixer.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Animator.h"
#include "game/Register.h"
#include "game/player/Controller2D.h"
#include "game/player/PlayerController.h"
#include "tests/game/HeroLevelTest.h"

namespace hero_test {

using game::PlayerController;

struct HeroTest : testing_support::HeroLevelTest {
    HeroTest() : HeroLevelTest("tests/fixtures/player") {}
    static constexpr float kFrame = 1.0f / 60.0f;

    /// Loads a scene and lets the hero settle on the ground.
    void Load(const std::string& scene = "Field", int settleFrames = 10) { LoadLevel(scene, settleFrames); }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = runner.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    engine::Vector3 At() const { return hero->transform().position(); }
    void Place(float x, float y) { hero->transform().SetPosition({x, y, 0}); }
    game::Controller2D& mover() const { return *hero->controller; }
    engine::Animator& anim() const { return *hero->anim; }
    /// Brings a parked object onto the hero and runs the two frames that hold at least one
    /// physics step (0.02 s), in which the contact begins.
    void Touch(const std::string& name) {
        Object(name).transform().SetPosition(At());
        Frames(2);
    }
    /// Mixer channels now sounding the clip of this name.
    int Sounding(const std::string& clip) {
        auto& mixer =
            dynamic_cast<engine::HeadlessAudio&>(runner.scene().System<engine::AudioSystem>()->backend());
        int n = 0;
        for (int i = 0; i < engine::AudioBackend::kChannels; ++i)
            if (const engine::AudioClip* c = mixer.channel(i).clip; c && c->name == clip) ++n;
        return n;
    }
    int Count(const std::string& tag) { return int(runner.scene().CountWithTag(tag)); }
};

}  // namespace hero_test
