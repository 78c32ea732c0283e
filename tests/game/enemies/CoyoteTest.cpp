// The chasing coyote: its sensor, where it shows up, the stun, the double hit and the drop.
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Coyote.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using game::Coyote;

// One row of the sensor: where it is placed and whether the hero's box then touches its line.
struct SensorCase {
    float sensorX, sensorY;  // the hero stands at x = 0, from y = 0 to 0.26, 0.14 wide
    bool chases;
};

class CoyoteSensorRows : public EnemyTest, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(CoyoteSensorRows, TheChaseStartsWhenTheHeroCrossesItsSensorLine) {
    const SensorCase& c = GetParam();
    Load();
    Coyote& coyote = Spawn<Coyote>("Coyote", c.sensorX, c.sensorY);
    auto* renderer = coyote.gameObject().GetComponent<engine::SpriteRenderer>();
    auto* box = coyote.gameObject().GetComponent<engine::BoxCollider2D>();
    // The sensor is looked up by its path under the coyote before the first frame, because the
    // chase detaches it and the path would no longer lead to it.
    engine::GameObject& sensor = *runner.Find("Coyote/Sensor");
    Frames(1);
    EXPECT_EQ(coyote.chasing(), c.chases);
    EXPECT_EQ(renderer->enabled(), c.chases) << "unseen until the chase";
    EXPECT_EQ(box->enabled(), c.chases) << "intangible until the chase";
    // The rest concerns the chase alone, so the rows without one end here.
    if (!c.chases) return;
    float left = camera().ScreenToWorldPoint({0, 0, camera().nearClipPlane}).x;
    // The place includes one frame of running at 2 units/s, so the coyote has to appear and set
    // off in the same frame.
    EXPECT_NEAR(At(coyote).x, left - 0.5f + 2 * kFrame, 1e-4)
        << "half a unit beyond the left edge, then running";
    EXPECT_EQ(At(coyote).y, c.sensorY) << "at its own placed height";
    // The sensor is a child until the chase begins. Were it still one, it would be carried off
    // with the coyote.
    EXPECT_EQ(sensor.transform().parent(), nullptr);
    EXPECT_EQ(sensor.transform().position(), (engine::Vector3{c.sensorX, c.sensorY, 0}))
        << "the sensor stays";
    float x = At(coyote).x;
    Frames(60);
    EXPECT_NEAR(At(coyote).x - x, 2, 1e-3) << "2 units/s to the right";
}

// The line runs up from 0.86 right of and 0.5 below the sensor, 2 units long.
INSTANTIATE_TEST_SUITE_P(Coyote, CoyoteSensorRows,
                         ::testing::Values(SensorCase{-0.86f, 0, true}, SensorCase{-0.8f, 0, true},
                                           SensorCase{-0.95f, 0, false}, SensorCase{-0.5f, 0, false},
                                           SensorCase{-0.86f, 0.7f, true}, SensorCase{-0.86f, 0.8f, false},
                                           SensorCase{-0.86f, -1.3f, true},
                                           SensorCase{-0.86f, -1.6f, false}));

// One row of hits: how many, how far apart, and what must come of them. The first row has a single
// hit, so its last three values play no part.
struct HitCase {
    const char* what;
    int hits;
    float between;  // seconds between the hits
    bool disableGamepad;
    bool dead;
    bool drop;
};

class CoyoteHitRows : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CoyoteHitRows, TheFirstHitStunsTheSecondKills) {
    const HitCase& c = GetParam();
    Load();
    // From here the sensor's line runs up at x = 0 from y = 0, through the hero, so the chase
    // starts in the first frame. It has to: until then the coyote's box is off and no hammer could
    // hit it.
    Coyote& coyote = Spawn<Coyote>("Coyote", -0.86f, 0.5f);
    coyote.gamepad = runner.engine().templates().Load("Gamepad");
    coyote.disableGamepad = c.disableGamepad;
    auto* anim = coyote.gameObject().GetComponent<engine::Animator>();
    Frames(1);
    ASSERT_TRUE(coyote.chasing());
    PlaceHero(-30);  // out of its way
    Throw(coyote.gameObject());
    EXPECT_EQ(coyote.speed, 0);
    EXPECT_EQ(anim->speed, 0) << "frozen while stunned";
    if (c.hits == 1) {
        // The stun is 0.5 s, or 30 frames: after 28 the coyote still stands and after 31 it runs.
        Frames(28);
        EXPECT_EQ(coyote.speed, 0);
        Frames(3);
        EXPECT_EQ(coyote.speed, 2) << "running again after 0.5 s";
        EXPECT_EQ(anim->speed, 1);
        return;
    }
    // 0.1 s are 6 frames, well within the stun of 30, and 0.8 s are 48, when the coyote is running
    // again.
    Frames(int(c.between * 60));
    Throw(coyote.gameObject());
    engine::Vector3 died = At(coyote);
    EXPECT_FALSE(coyote.gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(coyote.transform().localScale(), (engine::Vector3{1, -1, 1})) << "upside down";
    EXPECT_FALSE(coyote.gameObject().GetComponent<engine::Rigidbody2D>()->isKinematic());
    // The drop is due half a second after the death, so it is missing after 26 frames and there
    // after 32.
    Frames(26);
    EXPECT_TRUE(Gone("Gamepad"));
    Frames(6);
    // In the rows with 0.1 s between the hits, the first hit's stun would have ended by now. Its
    // end must not give a dead coyote its speed back.
    EXPECT_EQ(coyote.speed, 0) << "a pending stun never sets it running again";
    EXPECT_EQ(Gone("Gamepad"), !c.drop);
    if (c.drop) {
        // Made where it was when the killing hit came (the throw's two frames before `died`).
        engine::Vector3 at = runner.Find("Gamepad")->transform().position();
        // The drop lies 2 units ahead of the place of death. The tolerance covers a coyote that
        // was running when hit: two frames at 2 units/s are 0.07.
        EXPECT_NEAR(at.x, died.x + 2, 0.1f);
        EXPECT_NEAR(at.y, died.y + 0.1f, 0.1f);
    }
    // About 170 frames, or 2.8 s, have passed since the death, and 20 more make 3.2 s, so the body
    // has to go around the third second.
    Frames(int(2.3f * 60));
    EXPECT_FALSE(Gone("Coyote"));
    Frames(20);
    EXPECT_TRUE(Gone("Coyote"));
}

// The cases are named by their index because the descriptions hold spaces and commas, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(Coyote, CoyoteHitRows,
                         ::testing::Values(HitCase{"stunned", 1, 0, false, false, false},
                                           HitCase{"twice within the stun", 2, 0.1f, false, true, true},
                                           HitCase{"twice, after the stun", 2, 0.8f, false, true, true},
                                           HitCase{"twice, no drop", 2, 0.1f, true, true, false}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace enemy_test
