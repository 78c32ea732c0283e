// The player's display options live in the stored settings: written, they read back after a
// restart of the process; a window scale out of range is named with the file and read as the
// project's own; the scale button runs through the scales and round again.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DisplayOptions.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestEnv.h"

namespace {

using engine::DisplayOptions;
using testing_support::TempFolder;

TEST(DisplayOptions, AFreshInstallationOpensAWindowAtTheProjectsScaleSharp) {
    TempFolder data;
    engine::Log log;
    engine::Settings settings(data.path() / "settings.json", log);
    EXPECT_EQ(DisplayOptions::Read(settings), DisplayOptions{});
    EXPECT_FALSE(DisplayOptions{}.fullscreen);
    EXPECT_EQ(DisplayOptions{}.windowScale, 0);
    EXPECT_FALSE(DisplayOptions{}.smooth);
}

TEST(DisplayOptions, WrittenOptionsReadBackAfterARestart) {
    TempFolder data;
    engine::Log log;
    DisplayOptions chosen{true, 4, true};
    {
        engine::Settings settings(data.path() / "settings.json", log);
        chosen.Write(settings);
        settings.Flush();
    }
    engine::Settings again(data.path() / "settings.json", log);
    EXPECT_EQ(DisplayOptions::Read(again), chosen);
}

TEST(DisplayOptions, AWindowScaleOutOfRangeIsNamedAndReadAsTheProjectsOwn) {
    TempFolder data;
    engine::Log log;
    log.SetEcho(false);
    engine::Settings settings(data.path() / "settings.json", log);
    settings.SetInt(DisplayOptions::kWindowScaleKey, 40);
    settings.SetInt(DisplayOptions::kFullscreenKey, 1);
    DisplayOptions read = DisplayOptions::Read(settings, &log);
    EXPECT_EQ(read.windowScale, 0);
    EXPECT_TRUE(read.fullscreen) << "the good values are kept";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("settings.json"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("windowScale"), std::string::npos) << log.Lines()[0].text;
}

TEST(DisplayOptions, TheNextScaleRunsFromTheProjectsScaleUpToTheMostThenFromOne) {
    EXPECT_EQ(DisplayOptions::NextScale(0, 3), 4);
    EXPECT_EQ(DisplayOptions::NextScale(2, 3), 3);
    EXPECT_EQ(DisplayOptions::NextScale(DisplayOptions::kMaxWindowScale, 3), 1);
    EXPECT_EQ(DisplayOptions::NextScale(1, 3), 2);
}

}  // namespace
