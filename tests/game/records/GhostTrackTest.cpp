// The ghost's file: a run read back gives the hero's places to under a pixel, his pictures
// and facing, the frames spent in the bonus stage; a minute of the hero's fastest running
// stays far inside 32 KB; bytes that are not a ghost are refused, never read past their end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Sprite.h"
#include "game/records/GhostTrack.h"

namespace {

using game::GhostRecorder;

engine::Sprite Named(const char* name) {
    engine::Sprite s;
    s.name = name;
    return s;
}

TEST(GhostTrack, ARunReadsBackFrameForFrame) {
    engine::Sprite run0 = Named("hero/run_0"), run1 = Named("hero/run_1"), jump = Named("hero/jump_0");
    GhostRecorder rec;
    rec.Clear();
    struct Frame {
        engine::Vector2 at;
        const engine::Sprite* sprite;
        bool flip, bonus;
    } frames[] = {
        {{1.36f, 2.25f}, &run0, false, false}, {{1.41f, 2.25f}, &run1, false, false},
        {{1.47f, 2.31f}, &jump, true, false},  {{1.47f, 2.31f}, nullptr, true, false},  // not drawn
        {{1.52f, 2.40f}, &jump, true, false},  {{-40.0f, 80.0f}, &run0, false, true},   // the bonus stage
        {{-39.9f, 79.5f}, &run0, false, true}, {{64.72f, 1.44f}, &run1, false, false},  // back
    };
    for (const Frame& f : frames) rec.Add(f.at, f.sprite, f.flip, f.bonus);
    auto bytes = rec.Encode();
    ASSERT_TRUE(bytes);
    std::string error;
    auto track = game::DecodeGhost(*bytes, error);
    ASSERT_TRUE(track) << error;
    ASSERT_EQ(track->frames.size(), std::size(frames));
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        const auto& got = track->frames[i];
        EXPECT_NEAR(got.position.x, frames[i].at.x, 1.0 / 128);
        EXPECT_NEAR(got.position.y, frames[i].at.y, 1.0 / 128);
        EXPECT_EQ(got.flipX, frames[i].flip);
        EXPECT_EQ(got.bonusStage, frames[i].bonus);
        if (frames[i].sprite)
            EXPECT_EQ(track->sprites.at(size_t(got.look)), frames[i].sprite->name);
        else
            EXPECT_EQ(got.look, -1);
    }
}

TEST(GhostTrack, AMinuteOfFastRunningStaysInsideItsShare) {
    engine::Sprite a = Named("hero/run_0"), b = Named("hero/run_1"), c = Named("hero/run_2");
    const engine::Sprite* pictures[] = {&a, &b, &c};
    GhostRecorder rec;
    rec.Clear();
    // A sprint at 10 units/s with jumps, a new picture every 4 frames: more than any level asks.
    for (int f = 0; f < 3600; ++f)
        rec.Add({f * 10.0f / 60, 2 + 1.5f * std::abs(std::sin(f / 20.0f))}, pictures[(f / 4) % 3], false,
                false);
    auto bytes = rec.Encode();
    ASSERT_TRUE(bytes);
    EXPECT_LT(bytes->size(), game::kGhostBytesPerMinute / 2) << "about 3 bytes a frame";
    // Decoded again it ends where the run ended.
    std::string error;
    auto track = game::DecodeGhost(*bytes, error);
    ASSERT_TRUE(track) << error;
    EXPECT_NEAR(track->frames.back().position.x, 3599 * 10.0f / 60, 1.0 / 64);
}

TEST(GhostTrack, BytesThatAreNoGhostAreRefused) {
    engine::Sprite s = Named("hero/idle_0");
    GhostRecorder rec;
    rec.Clear();
    for (int f = 0; f < 100; ++f) rec.Add({f * 0.05f, 1}, &s, false, false);
    std::vector<uint8_t> good = *rec.Encode();
    std::string error;
    // Cut off at every length: refused, never read past the end.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + long(n));
        EXPECT_FALSE(game::DecodeGhost(cut, error)) << n;
    }
    std::vector<uint8_t> foreign = good;
    foreign[0] = 'X';
    EXPECT_FALSE(game::DecodeGhost(foreign, error));
    // Found by fuzzing: a place at the edge of 32 bits and a step past it (no overflow, refused).
    const std::vector<uint8_t> pastTheEdge = {'F',  'R',  'G',  '1',  0,    3,    0,    0,
                                              0,    0x0f, 0xed, 0xff, 0xff, 0xff, 0xff, 0xff,
                                              0xff, 0x7f, 0x26, 0x0f, 0,    3,    0,    0x0f};
    EXPECT_FALSE(game::DecodeGhost(pastTheEdge, error));
    std::vector<uint8_t> badLook = good;
    badLook[4] = 0;  // no sprite names, yet the frames name one
    EXPECT_FALSE(game::DecodeGhost(badLook, error));
}

}  // namespace
