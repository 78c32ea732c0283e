// The ghost of the best run: a see-through hero that runs that run frame for frame beside the
// player and touches nothing. With it shown, the hero's own run (his places, his score, the
// camera, the save) is exactly what it is with it hidden; it shows only in an attempt from
// checkpoint 0; a damaged ghost file shows no ghost and stops nothing.
#include <gtest/gtest.h>

#include "engine/input/Key.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerController.h"
#include "game/progress/SettingsKeys.h"
#include "game/records/GhostTrack.h"
#include "tests/game/records/RecordsFixture.h"

namespace {

using game::PlayerController;
using records_tests::MenuRunner;

const game::GameData kFresh{1, 1, 2, 0, 0, 0, 0, 0};

/// A best run of 1-1 on `dataDir`: 200 frames running right, then the exit.
void RecordBestRun(const std::filesystem::path& dataDir) {
    MenuRunner r(dataDir);
    r.WriteRecord(kFresh);
    ASSERT_TRUE(r.Load("1-1"));
    r.input().KeyDown(engine::Key::D);
    r.Frames(200);
    records_tests::ReachExit(r);
    ASSERT_TRUE(std::filesystem::exists(dataDir / "ghost-1-1.bin"));
}

struct Frame {
    engine::Vector3 hero, camera;
    int32_t score;
    bool operator==(const Frame&) const = default;
};

/// The player standing still for `frames` frames of 1-1, with the ghost shown or hidden: what
/// happened to him each frame, and where the ghost was drawn.
std::vector<Frame> Play(const std::filesystem::path& dataDir, bool ghost, int frames,
                        std::vector<engine::Vector3>* ghostAt = nullptr) {
    MenuRunner r(dataDir);
    r.WriteRecord(kFresh);
    r.scene().settings().SetInt(game::keys::hideGhost, ghost ? 0 : 1);
    EXPECT_TRUE(r.Load("1-1"));
    std::vector<Frame> seen;
    for (int f = 0; f < frames; ++f) {
        r.Frames(1);
        seen.push_back({r.Find("Hero")->transform().position(), r.Find("Main Camera")->transform().position(),
                        PlayerController::score});
        auto* picture = r.Find("Ghost")->GetComponent<engine::SpriteRenderer>();
        if (ghostAt && picture->enabled()) ghostAt->push_back(r.Find("Ghost")->transform().position());
    }
    EXPECT_EQ(r.Record(), kFresh) << "the ghost saves nothing";
    return seen;
}

TEST(GhostRunner, RunsTheBestRunBesideTheHeroAndTouchesNothing) {
    testing_support::TempFolder data;
    RecordBestRun(data.path());
    std::vector<engine::Vector3> ghostAt;
    std::vector<Frame> withGhost = Play(data.path(), true, 150, &ghostAt);
    std::vector<Frame> without = Play(data.path(), false, 150);
    EXPECT_EQ(withGhost, without) << "the hero, the camera and the score are as they are without it";
    ASSERT_EQ(ghostAt.size(), 150u) << "drawn on every frame of the best run";
    EXPECT_GT(ghostAt.back().x, withGhost.back().hero.x + 2) << "the ghost ran on while the hero stood";
    EXPECT_GT(ghostAt.back().x, ghostAt.front().x);

    MenuRunner r(data.path());
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(1);
    engine::GameObject* ghost = r.Find("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetComponent<engine::Collider2D>(), nullptr) << "no contacts";
    EXPECT_FALSE(ghost->CompareTag("Player"));
    EXPECT_LT(ghost->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f) << "see-through";
}

TEST(GhostRunner, ShowsOnlyInAnAttemptFromCheckpointZero) {
    testing_support::TempFolder data;
    RecordBestRun(data.path());
    MenuRunner r(data.path());
    r.WriteRecord({1, 1, 2, 0, 2, 0, 0, 0});
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(30);
    EXPECT_FALSE(r.Find("Ghost")->GetComponent<engine::SpriteRenderer>()->enabled())
        << "its frames line up with a run from the start only";
}

TEST(GhostRunner, ADamagedGhostFileShowsNoGhost) {
    testing_support::TempFolder data;
    RecordBestRun(data.path());
    auto bytes = *engine::ReadWholeFile(data.path() / "ghost-1-1.bin");
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(engine::WriteFileAtomically(data.path() / "ghost-1-1.bin", bytes));
    MenuRunner r(data.path());
    r.WriteRecord(kFresh);
    ASSERT_TRUE(r.Load("1-1"));
    r.Frames(30);
    EXPECT_FALSE(r.Find("Ghost")->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(records_tests::AttemptOf(r).running) << "the level plays on";
}

}  // namespace
