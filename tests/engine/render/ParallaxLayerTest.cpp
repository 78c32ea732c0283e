// Background layers scroll by their factor of the camera's movement and repeat to fill the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::DrawQuad;
using engine::Vector3;
using render_tests::FixtureDir;

class ParallaxLayerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runner.Load("Parallax")); }
    // The frame has to run after the move, because the quads the tests read are those of the last
    // frame drawn.
    void MoveCamera(float x, float y) {
        runner.Find("Main Camera")->transform().SetPosition(Vector3{x, y, -10});
        runner.Frames(1);
    }
    // A layer is recognised by its sorting order alone, so each layer under test needs an order of
    // its own in the fixture. Sorting by x makes the first quad the leftmost and the last the
    // rightmost, whatever order they were added in.
    std::vector<DrawQuad> QuadsOfOrder(int order) {
        std::vector<DrawQuad> out;
        for (const DrawQuad& q : runner.scene().System<engine::RenderSystem>()->drawList().world())
            if (q.order == order) out.push_back(q);
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.position.x < b.position.x; });
        return out;
    }
    testing_support::SceneRunner runner{FixtureDir()};
};

// Each layer stands at (1, 2); where is it drawn with the camera at a given point?
TEST_F(ParallaxLayerTest, ALayerMovesByTheShareOfTheCameraItDoesNotShow) {
    struct Case {
        const char* layer;
        int order;
        float camX, camY;
        float wantX, wantY;
    };
    // Each axis follows own position + (camera - origin) * (1 - factor). With factor 0.5 and the
    // camera at 10, x is 1 + 10 * 0.5 = 6; with origin (4, 4) and the camera at (10, 0), x is 1 +
    // 6 * 0.5 = 4 and y is 2 - 4 * 0.5 = 0.
    const Case cases[] = {
        {"factor 0 stays on screen", -40, 10, 4, 11, 6},
        {"factor 0.5 across, 1 up", -30, 10, 4, 6, 2},
        {"factor 1 is the world", -20, 10, 4, 1, 2},
        {"the camera at its start", -30, 0, 0, 1, 2},
        {"camera moved left", -30, -6, 0, -2, 2},
        {"origin (4, 4): in place there", -10, 4, 4, 1, 2},
        {"origin (4, 4): half of the rest", -10, 10, 0, 4, 0},
    };
    for (const Case& c : cases) {
        MoveCamera(c.camX, c.camY);
        auto quads = QuadsOfOrder(c.order);
        ASSERT_EQ(quads.size(), 1u) << c.layer;
        EXPECT_NEAR(quads[0].position.x, c.wantX, 1e-4f) << c.layer;
        EXPECT_NEAR(quads[0].position.y, c.wantY, 1e-4f) << c.layer;
    }
}

TEST_F(ParallaxLayerTest, ARepeatingLayerFillsTheViewWithoutGapsWhereverTheCameraIs) {
    for (float camX : {0.0f, 3.3f, 17.0f, -41.7f, 1000.25f}) {
        MoveCamera(camX, 0);
        auto quads = QuadsOfOrder(-50);
        ASSERT_FALSE(quads.empty()) << camX;
        // The strip is 2 units wide with its pivot at its left edge.
        float left = camX - 16, right = camX + 16;
        EXPECT_LE(quads.front().position.x, left) << camX;
        // The first copy must still reach into the view, as the last must start inside it:
        // covering the edges with surplus copies outside fails too.
        EXPECT_GT(quads.front().position.x + 2, left) << camX;
        EXPECT_GE(quads.back().position.x + 2, right) << camX;
        EXPECT_LT(quads.back().position.x, right) << camX;
        for (size_t i = 1; i < quads.size(); ++i)
            EXPECT_NEAR(quads[i].position.x - quads[i - 1].position.x, 2, 1e-3f) << camX;
        // Its copies sit on the grid the layer's own position sets, shifted by 3/4 of the camera.
        float phase = std::fmod(quads.front().position.x - (0.5f + camX * 0.75f), 2.0f);
        // The remainder keeps its sign and may land just below 2 as well as near 0, so the
        // distance to the nearest multiple of 2 is measured: 1.9999 and -0.0001 both count as on
        // the grid.
        EXPECT_NEAR(std::min(std::fabs(phase), 2 - std::fabs(phase)), 0, 1e-3f) << camX;
    }
}

TEST_F(ParallaxLayerTest, ASwitchedOffLayerDrawsNothingAndSwitchedOnAgainDraws) {
    runner.Frames(1);
    EXPECT_TRUE(QuadsOfOrder(-60).empty());
    runner.Find("Off")->GetComponent<engine::ParallaxLayer>()->SetEnabled(true);
    // Switching a layer changes nothing in the list already built; it shows in the next frame's.
    runner.Frames(1);
    EXPECT_EQ(QuadsOfOrder(-60).size(), 1u);
    runner.Find("Half")->GetComponent<engine::ParallaxLayer>()->SetEnabled(false);
    runner.Frames(1);
    EXPECT_TRUE(QuadsOfOrder(-30).empty());
}

}  // namespace
