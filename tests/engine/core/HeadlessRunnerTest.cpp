// The headless runner as testers and CI call it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/TestEnv.h"

namespace {

struct Result {
    int exitCode;
    std::string output;
};

Result RunApp(const std::string& args) {
    std::string command = std::string(FRUITRUN_APP) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buf;
    while (pipe && fgets(buf.data(), int(buf.size()), pipe)) out += buf.data();
    int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(HeadlessRunner, RunsFramesOfAKnownScene) {
    testing_support::TempFolder data;
    Result r = RunApp("--headless --scene Entry --frames 5 --data-dir " + data.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(HeadlessRunner, AnUnknownSceneListsTheScenesAndExitsTwo) {
    testing_support::TempFolder data;
    Result r = RunApp("--headless --scene NoSuchScene --frames 5 --data-dir " + data.path().string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("NoSuchScene"), std::string::npos);
    EXPECT_NE(r.output.find("Entry"), std::string::npos) << r.output;
}

TEST(HeadlessRunner, BadArgumentsExitTwo) {
    EXPECT_EQ(RunApp("--headless --frames lots").exitCode, 2);
    EXPECT_EQ(RunApp("--bogus").exitCode, 2);
}

}  // namespace

namespace {

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    unsigned char header[24] = {};
    size_t n = f ? std::fread(header, 1, sizeof header, f) : 0;
    if (f) std::fclose(f);
    if (n < sizeof header) return {0, 0};
    auto be = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {be(16), be(20)};
}

TEST(HeadlessRunner, AWindowSizeGivesTheScreenshotThatSizeAndTheLogicalScreenItsShape) {
    testing_support::TempFolder data;
    std::filesystem::path shot = data.path() / "phone.png";
    Result r =
        RunApp("--headless --scene DemoLevel --frames 3 --window 2400x1080 --press Escape@2 --screenshot " +
               shot.string() + " --data-dir " + data.path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{2400, 1080}));
}

TEST(HeadlessRunner, ABadWindowSizeOrKeyExitsTwo) {
    testing_support::TempFolder data;
    std::string dir = " --data-dir " + data.path().string();
    EXPECT_EQ(RunApp("--headless --scene Entry --frames 1 --window 2400" + dir).exitCode, 2);
    EXPECT_EQ(RunApp("--headless --scene Entry --frames 1 --window 8x8" + dir).exitCode, 2);
    EXPECT_EQ(RunApp("--headless --scene Entry --frames 1 --press Escape" + dir).exitCode, 2);
    Result r = RunApp("--headless --scene Entry --frames 1 --press Nokey@1" + dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("Nokey"), std::string::npos) << r.output;
}

}  // namespace
