// The main camera's view in world units, and the rig that follows a target.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Camera;
using engine::Vector3;
using render_tests::FixtureDir;

// Points pass through float arithmetic, so each axis is allowed 1e-4 of error. The checks are
// non-fatal: one wrong axis still lets the other two, and the rest of a case table, report.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // The fatal assertions here keep a test body from running when the scene or its main camera is
    // absent, which is why the tests use `cam` without checking it.
    void SetUp() override {
        ASSERT_TRUE(runner.Load("Camera"));
        cam = Camera::main(runner.scene());
        ASSERT_NE(cam, nullptr);
    }
    testing_support::SceneRunner runner{FixtureDir()};
    Camera* cam = nullptr;
};

// The fixture camera stands at (3, 2, -10) with orthographic size 8 on a 32 x 16 screen:
// it sees 32 x 16 world units, x from -13 to 19 and y from -6 to 10.
TEST_F(CameraTest, ViewportAndScreenCornersMapToTheViewsCorners) {
    struct Case {
        const char* what;
        bool screen;
        Vector3 point;
        Vector3 world;
    };
    // A viewport point scales the view from its bottom-left corner and its z is the distance ahead
    // of the camera: (1, 1, 0.3) gives x = -13 + 32 = 19, y = -6 + 16 = 10 and z = -10 + 0.3 =
    // -9.7. A screen point does the same in pixels, here one per unit, so (8, 4) gives -13 + 8 =
    // -5 and -6 + 4 = -2.
    const Case cases[] = {
        {"viewport (1, 1): top-right", false, {1, 1, 0.3f}, {19, 10, -9.7f}},
        {"viewport (0, 0): bottom-left", false, {0, 0, 0}, {-13, -6, -10}},
        {"viewport centre", false, {0.5f, 0.5f, 10}, {3, 2, 0}},
        {"screen bottom-left", true, {0, 0, 0}, {-13, -6, -10}},
        {"screen top-right", true, {32, 16, 0}, {19, 10, -10}},
        {"screen pixel (8, 4)", true, {8, 4, 0}, {-5, -2, -10}},
    };
    for (const Case& c : cases) {
        Vector3 world = c.screen ? cam->ScreenToWorldPoint(c.point) : cam->ViewportToWorldPoint(c.point);
        ExpectNear(world, c.world, c.what);
        // The way back starts from the computed point, not the expected one, and must restore z
        // too, as a distance from the camera and not a world coordinate.
        Vector3 back = c.screen ? cam->WorldToScreenPoint(world) : cam->WorldToViewportPoint(world);
        ExpectNear(back, c.point, std::string(c.what) + " and back");
    }
}

TEST_F(CameraTest, TheNearPlaneLiesInFrontOfTheCamera) {
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.3f);
    Vector3 corner = cam->ViewportToWorldPoint({1, 1, cam->nearClipPlane});
    EXPECT_FLOAT_EQ(corner.z, -9.7f);
    // Depth leaves x at 19, as at distance 0, because an orthographic view does not widen with
    // distance.
    EXPECT_FLOAT_EQ(corner.x, 19);
}

TEST_F(CameraTest, TheViewFollowsTheCamerasPositionAndSize) {
    cam->transform().SetPosition({0, 0, -10});
    cam->orthographicSize = 4;
    // The orthographic size is half the view's height, so 4 reaches up to y = 4, and the 2:1
    // screen makes the half width 4 * 2 = 8.
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 0}), {8, 4, -10}, "half the size, centred on 0");
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    EXPECT_FLOAT_EQ(cam->halfWidth(), 8);
}

TEST_F(CameraTest, TheMainCameraIsTheOneTaggedMainCamera) {
    EXPECT_EQ(cam->gameObject().name(), "Main Camera");
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(runner.scene()), nullptr) << "the untagged side camera never stands in";
    // Enabled again before the object is switched off, so that the second null can only come from
    // the inactive object.
    cam->SetEnabled(true);
    cam->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(runner.scene()), nullptr);
}

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runner.Load("Rig"));
        target = runner.Find("Target");
        camera = runner.Find("Main Camera");
        rig = camera->GetComponent<engine::CameraRig>();
        ASSERT_TRUE(target && camera && rig);
    }
    testing_support::SceneRunner runner{FixtureDir()};
    engine::GameObject* target = nullptr;
    engine::GameObject* camera = nullptr;
    engine::CameraRig* rig = nullptr;
};

TEST_F(CameraRigTest, EasesTowardsTheTargetPlusTheOffsetWithoutOvershooting) {
    runner.Frames(1);
    target->transform().SetPosition({10, 0, 0});
    // Smoothing time 0.5 s: clearly on its way after 0.25 s, there after 3 s, never past.
    float previous = camera->transform().position().x;
    // 180 frames make the 3 s, at 60 a second; index 14 is the fifteenth frame, 15 / 60 = 0.25 s
    // in.
    for (int frame = 0; frame < 180; ++frame) {
        runner.Frames(1);
        float x = camera->transform().position().x;
        EXPECT_GE(x, previous - 1e-5f);
        // The resting place is the target's x of 10 plus an offset of 1; the small slack here and
        // above only absorbs rounding.
        EXPECT_LE(x, 11 + 1e-4f);
        previous = x;
        if (frame == 14) {
            EXPECT_GT(x, 2);
            EXPECT_LT(x, 9);
        }
    }
    Vector3 p = camera->transform().position();
    EXPECT_NEAR(p.x, 11, 0.01f);
    EXPECT_NEAR(p.y, 0.5f, 0.01f);
    EXPECT_NEAR(p.z, -10, 0.01f);
}

TEST_F(CameraRigTest, StandsStillWhileTheGameIsPaused) {
    runner.Frames(1);
    target->transform().SetPosition({10, 0, 0});
    // The clock stops after the target has jumped, so the rig has a distance to cover and would
    // show any movement that ignores the time scale.
    runner.engine().time().timeScale = 0;
    Vector3 before = camera->transform().position();
    runner.Frames(30);
    EXPECT_EQ(camera->transform().position(), before);
}

TEST_F(CameraRigTest, MovesInTheLatePhaseAfterTheFramesBehaviours) {
    // A behaviour that moves the target in Update must be seen by the rig in the same frame.
    struct Mover : engine::Component {
        engine::GameObject* target = nullptr;
        void Update() override { target->transform().Translate({1, 0, 0}); }
    };
    // Without smoothing the rig reaches its goal within one frame, so a rig that read the target
    // too early would be exactly one unit short.
    rig->smoothTime = 0;
    runner.Frames(1);
    target->AddComponent<Mover>().target = target;
    float before = target->transform().position().x;
    runner.Frames(1);
    // One unit is the Mover's step in this frame, the other the rig's offset: a target that was at
    // 0 moves to 1 and puts the camera at 2.
    EXPECT_FLOAT_EQ(camera->transform().position().x, before + 1 + 1);
}

TEST_F(CameraRigTest, SnapsOntoItsTargetWhenTheSceneStartsIfAskedTo) {
    runner.Frames(1);
    EXPECT_EQ(runner.Find("Snapping Rig")->transform().position(), Vector3(0, 0, -5));
    EXPECT_NEAR(camera->transform().position().x, 0, 0.5f) << "the smoothed rig starts where it was placed";
}

TEST_F(CameraRigTest, AGoneTargetLeavesTheRigWhereItIs) {
    runner.Frames(30);
    runner.scene().Destroy(*target);
    runner.Frames(1);  // the target goes at the end of this frame
    // Read only after the frame that removes the target, since the rig may still ease towards it
    // during that frame. The `target` pointer must not be used from here on.
    Vector3 before = camera->transform().position();
    runner.Frames(10);
    EXPECT_EQ(camera->transform().position(), before);
}

}  // namespace
