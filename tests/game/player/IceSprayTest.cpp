// The ice spray at the hero's heels, on the project's own hero in level 4-1: shown while he
// slides on its first ice after letting go, not while he runs, not once he stands, and not
// when he lets go on snow.
#include "engine/render/SpriteRenderer.h"
#include "tests/game/HeroLevelTest.h"

namespace {

using engine::Key;

struct IceSprayTest : testing_support::HeroLevelTest {
    IceSprayTest() : HeroLevelTest("assets") {}
    const engine::Sprite* Shown() {
        engine::GameObject* spray = runner.Find("Hero/Ice Spray");
        EXPECT_NE(spray, nullptr);
        return spray ? spray->GetComponent<engine::SpriteRenderer>()->sprite : nullptr;
    }
};

struct SprayCase {
    const char* name;
    float startX;  // 4-1's first ice runs from x 5.76 to 10.24; snow before it
    bool sprays;
};

TEST_F(IceSprayTest, ShownWhileHeSlidesOnIceAndOnlyThen) {
    for (SprayCase c : {SprayCase{"on ice", 6.2f, true}, SprayCase{"on snow", 2.0f, false}}) {
        SCOPED_TRACE(c.name);
        LoadLevel("4-1", 10);
        hero->transform().SetPosition({c.startX, 1.1f, 0});
        Frames(10);
        keys().KeyDown(Key::Right);
        Frames(40);
        EXPECT_EQ(Shown(), nullptr) << "not while he runs";
        keys().KeyUp(Key::Right);
        Frames(4);
        EXPECT_EQ(Shown() != nullptr, c.sprays);
        Frames(120);
        EXPECT_EQ(Shown(), nullptr) << "not once he stands";
    }
}

}  // namespace
