// What the player sees of the hero's trouble: a knock-back or a death flashes the world and
// shakes the picture by at most 2 pixels for at most 0.2 s, as an offset of the drawing only
// (the camera stays put), unless the shake is turned off; a protected hero blinks.
#include <algorithm>
#include <cmath>

#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/Fairy.h"
#include "game/progress/SettingsKeys.h"
#include "tests/game/player/HeroFixture.h"

namespace hero_test {
namespace {

// Gives the tests both sides of the shake: the offset the render effects add to the drawing, and
// the camera object's own position, which must not change.
struct HeroFeedbackTest : HeroTest {
    engine::RenderSystem& render() { return *runner.scene().System<engine::RenderSystem>(); }
    engine::Vector3 CameraAt() { return Object("Main Camera").transform().position(); }
};

// `touched` names the scene object that is moved onto the hero to hurt him.
struct HurtCase {
    const char* name;
    const char* touched;
    bool shakeOff;
};

TEST_F(HeroFeedbackTest, AKnockBackOrADeathFlashesAndShakesTheDrawingOnlyForAFifthOfASecond) {
    for (HurtCase c : {HurtCase{"knock-back", "Obstacle", false}, HurtCase{"death", "Enemy", false},
                       HurtCase{"shake off", "Obstacle", true}}) {
        SCOPED_TRACE(c.name);
        // Written before Load, so the level already starts with this choice.
        runner.engine().settings().SetInt(game::keys::shakeOff, c.shakeOff ? 1 : 0);
        Load();
        // Nothing may be left of the flash from the case before, or the counts below would include
        // it.
        EXPECT_EQ(render().effects().flashAlpha(), 0);
        engine::Vector3 camera = CameraAt();
        // The object is brought to the hero, not the hero to it, so the camera has no move of his
        // to follow.
        Object(c.touched).transform().SetPosition(At());
        int shaken = 0, flashed = 0;
        float largest = 0;
        // 30 frames are half a second, well past the 0.2 s allowed (0.2 * 60 = 12 frames), so an
        // effect that runs on too long is counted.
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            engine::Vector2 offset = render().effects().shakeOffset();
            // The larger of the two axes, not the length of the offset: (2, 2) still counts as 2
            // pixels.
            largest = std::max({largest, std::fabs(offset.x), std::fabs(offset.y)});
            if (offset.x != 0 || offset.y != 0) ++shaken;
            if (render().effects().flashAlpha() > 0) ++flashed;
            EXPECT_EQ(CameraAt().x, camera.x) << "the camera the game reads never shakes";
            EXPECT_EQ(CameraAt().y, camera.y);
        }
        EXPECT_GT(flashed, 0);
        EXPECT_LE(flashed, 12) << "at most 0.2 s";
        if (c.shakeOff) {
            EXPECT_EQ(shaken, 0);
        } else {
            EXPECT_GT(shaken, 5);
            EXPECT_LE(shaken, 12) << "at most 0.2 s";
            EXPECT_LE(largest, 2.0f);
        }
        // By the last frame the drawing must be back exactly in place.
        EXPECT_EQ(render().effects().shakeOffset().x, 0);
    }
    // The last case leaves the setting at 1, so the shake is turned on again here.
    runner.engine().settings().SetInt(game::keys::shakeOff, 0);
}

TEST_F(HeroFeedbackTest, AProtectedHeroBlinksAndShowsWhollyAgainWhenTheProtectionEnds) {
    Load();
    auto& renderer = *hero->gameObject().GetComponent<engine::SpriteRenderer>();
    game::Fairy::protectPlayer = true;
    // Each of the 60 frames adds to exactly one counter, so requiring more than 20 of both means
    // neither look can take 40 frames or more.
    int dim = 0, full = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        (renderer.color.a < 1 ? dim : full)++;
    }
    EXPECT_GT(dim, 20);
    EXPECT_GT(full, 20);
    // The flag is static and outlives the hero, so it has to be cleared here in any case; one
    // frame later his alpha must be exactly 1, whichever half of a blink he was in.
    game::Fairy::protectPlayer = false;
    Frames(1);
    EXPECT_EQ(renderer.color.a, 1);
}

}  // namespace
}  // namespace hero_test
