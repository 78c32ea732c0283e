// The sound card backend, on SDL's "dummy" audio driver (no sound card needed): it decodes
// the clips the header reader measured and plays them on the channels it is told.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Log.h"
#include "tests/support/TestEnv.h"

namespace {

// Runs MixerAudio against the real SDL mixer and asks SDL itself what each channel does. A clip
// goes through two steps: ClipFile::Read fills it from the header, then Prepare decodes it into
// clip->native, which Start needs to make a sound. The tests cover a backend opened at once, one
// opened later and a file that cannot be decoded. SDL's audio state belongs to the whole process,
// so the first two tests release both backend and clip at their end.
TEST(MixerAudioTest, DecodesAClipAndPlaysHoldsAndStopsItsChannel) {
    // Comes before the backend is made, since the constructor opens the device. The 1 replaces a
    // driver already set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log log;
    log.SetEcho(false);
    auto mixer = std::make_shared<engine::MixerAudio>(log);
    ASSERT_TRUE(mixer->open()) << (log.Lines().empty() ? "" : log.Lines().back().text);

    auto clip = std::make_unique<engine::AudioClip>();
    std::string error;
    ASSERT_TRUE(engine::ClipFile::Read(testing_support::SourceDir() / "tests/fixtures/ui/sounds/half.wav",
                                       *clip, error))
        << error;
    ASSERT_TRUE(mixer->Prepare(*clip, error)) << error;
    ASSERT_NE(clip->native, nullptr);

    mixer->Start(3, *clip, 0.5f, true);
    EXPECT_EQ(Mix_Playing(3), 1);
    // A volume of -1 asks without changing anything. The backend maps 0..1 onto SDL's
    // 0..MIX_MAX_VOLUME, so 0.5 reads as half of it.
    EXPECT_EQ(Mix_Volume(3, -1), MIX_MAX_VOLUME / 2);
    mixer->SetHeld(true);
    mixer->Start(4, *clip, 1, false);
    EXPECT_EQ(Mix_Paused(4), 1) << "a sound started while held waits too";
    mixer->SetHeld(false);
    EXPECT_EQ(Mix_Paused(3), 0);
    mixer->Stop(3);
    mixer->Stop(4);
    // Channel -1 makes SDL count the playing channels over all of them.
    EXPECT_EQ(Mix_Playing(-1), 0);

    // The decoded clip keeps the device open: freeing it after the backend is safe.
    mixer.reset();
    clip.reset();
}

TEST(MixerAudioTest, MadeClosedItStaysSilentUntilOpenThenDecodesTheClipsPreparedMeanwhile) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log log;
    log.SetEcho(false);
    auto mixer = std::make_shared<engine::MixerAudio>(log, /*openNow=*/false);
    EXPECT_FALSE(mixer->open());
    // This holds only if earlier tests in the process let go of the audio device, clips included.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no sound set up before Open";

    auto clip = std::make_unique<engine::AudioClip>();
    std::string error;
    ASSERT_TRUE(engine::ClipFile::Read(testing_support::SourceDir() / "tests/fixtures/ui/sounds/half.wav",
                                       *clip, error))
        << error;
    // While closed, Prepare succeeds without decoding and native stays null. The backend remembers
    // the clip, so the clip has to stay alive until Open.
    ASSERT_TRUE(mixer->Prepare(*clip, error)) << error;
    EXPECT_EQ(clip->native, nullptr);
    mixer->SetHeld(true);
    mixer->Start(2, *clip, 1, false);  // silent, and no harm

    mixer->Open();
    ASSERT_TRUE(mixer->open()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    ASSERT_NE(clip->native, nullptr) << "decoded when the device opened";
    // Started again, because the Start made while closed is not caught up on by Open.
    mixer->Start(2, *clip, 1, false);
    EXPECT_EQ(Mix_Playing(2), 1);
    EXPECT_EQ(Mix_Paused(2), 1) << "the hold asked for before Open still holds";
    mixer->Stop(2);
    mixer.reset();
    clip.reset();
}

TEST(MixerAudioTest, AFileTheMixerCannotDecodeIsRefusedNamingIt) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log log;
    log.SetEcho(false);
    auto mixer = std::make_shared<engine::MixerAudio>(log);
    ASSERT_TRUE(mixer->open());
    engine::AudioClip clip;
    // The path is set by hand, without ClipFile::Read, so that the refusal comes from the mixer's
    // decoder and not from the header reader.
    clip.file = testing_support::SourceDir() / "tests/fixtures/ui/sounds/broken.wav";
    std::string error;
    EXPECT_FALSE(mixer->Prepare(clip, error));
    EXPECT_NE(error.find("broken.wav: the mixer cannot decode it"), std::string::npos) << error;
}

}  // namespace
