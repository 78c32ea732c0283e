// The picture's own effects: a fade from black that lasts as long as asked and no longer, a
// shake of whole pixels kept to 2 that moves only the drawn view, and a flash over the world.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderConfig.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenEffects.h"
#include "tests/support/SceneRunner.h"

namespace {

using engine::DrawList;
using engine::ScreenEffects;

constexpr float kFrame = 1.0f / 60;

DrawList CameraView() {
    DrawList list;
    list.view.hasCamera = true;
    list.view.center = {10, 5};
    list.view.halfHeight = 1.35f;  // 100 pixels per unit on a 270-pixel screen
    list.view.viewport = {0, 0, 480, 270};
    return list;
}

TEST(ScreenEffects, AFadeInCoversTheScreenInBlackAndClearsOverItsSeconds) {
    ScreenEffects effects;
    effects.FadeIn(0.2f);
    float last = 2;
    int frames = 0;
    for (; frames < 60; ++frames) {
        DrawList list = CameraView();
        effects.Apply(list, kFrame);
        if (list.screen().empty()) break;
        const engine::DrawQuad& q = list.screen().back();
        EXPECT_EQ(q.size.x, 480);
        EXPECT_EQ(q.color.r, 0);
        EXPECT_LT(q.color.a, last) << "it only clears";
        last = q.color.a;
    }
    EXPECT_EQ(frames, 12) << "0.2 s of 60 frames";
}

TEST(ScreenEffects, AShakeMovesTheDrawnViewByWholePixelsUpToTwoThenStops) {
    ScreenEffects effects;
    effects.Shake(5, 0.2f);  // asked for more than the most
    int shaken = 0;
    for (int frame = 0; frame < 30; ++frame) {
        DrawList list = CameraView();
        engine::Vector2 offset = effects.shakeOffset();
        effects.Apply(list, kFrame);
        EXPECT_LE(std::abs(offset.x), 2);
        EXPECT_LE(std::abs(offset.y), 2);
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_NEAR(list.view.center.x, 10 - offset.x / 100, 1e-4);
        EXPECT_NEAR(list.view.center.y, 5 - offset.y / 100, 1e-4);
        if (offset.x != 0 || offset.y != 0) ++shaken;
    }
    EXPECT_EQ(shaken, 12);
}

TEST(ScreenEffects, AFlashLiesOverTheWholeWorldViewAndFades) {
    ScreenEffects effects;
    effects.Flash({1, 0, 0, 0.5f}, 0.1f);
    DrawList list = CameraView();
    effects.Apply(list, kFrame);
    ASSERT_EQ(list.world().size(), 1u);
    EXPECT_EQ(list.world()[0].color.a, 0.5f);
    EXPECT_GE(list.world()[0].size.x, 4.8f);
    for (int frame = 0; frame < 6; ++frame) effects.Apply(list, kFrame);
    EXPECT_EQ(effects.flashAlpha(), 0);
}

TEST(ScreenEffects, TheProjectChoosesTheFadeInAndAWrongValueKeepsNone) {
    engine::Log log;
    log.SetEcho(false);
    auto read = [&](const char* json) {
        return engine::RenderConfig::FromProject(nlohmann::json::parse(json), log).fadeIn;
    };
    EXPECT_EQ(read(R"({"render": {"fadeIn": 0.2}})"), 0.2f);
    EXPECT_EQ(read(R"({"render": {}})"), 0);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(read(R"({"render": {"fadeIn": 1}})"), 0) << "longer than a quarter second";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("render.fadeIn"), std::string::npos);
}

// The game's scenes fade in as each one loads, whatever came before, within 0.15 s of their
// own time: a scene's waits run from its first frame as they always did.
TEST(ScreenEffects, EveryLoadedSceneOfTheGameFadesInFromBlack) {
    testing_support::SceneRunner runner{testing_support::SourceDir() / "assets"};
    auto& effects = runner.scene().System<engine::RenderSystem>()->effects();
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(runner.Load("Demo"));
        EXPECT_EQ(effects.fadeAlpha(), 1);
        runner.Frames(1);
        EXPECT_GT(effects.fadeAlpha(), 0.8f);
        runner.Frames(8);
        EXPECT_EQ(effects.fadeAlpha(), 0) << "gone after 0.15 s";
        runner.Frames(20);
    }
}

}  // namespace
