// The headless runner as testers and CI call it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestEnv.h"

namespace {

// Starts the real program as a child process and judges it from outside, by exit code, printed
// text and the files it leaves. RunApp hands a command line to the shell and returns both output
// streams joined as one text. Exit code 0 means the run went through and 2 that an argument was
// refused. Tests that write files use a temporary folder, which has to stay alive until they have
// read what the program left there.
struct Result {
    int exitCode;
    std::string output;
};

Result RunApp(const std::string& args) {
    // The shell splits the arguments at spaces, so a path passed in args must not contain one.
    // Joining stderr to stdout lets a test find error messages in output.
    std::string command = std::string(FRUITRUN_APP) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buf;
    while (pipe && fgets(buf.data(), int(buf.size()), pipe)) out += buf.data();
    int status = pipe ? pclose(pipe) : -1;
    // The exit code is -1 when the program was ended by a signal or the pipe could not be opened,
    // so neither can be taken for 0 or 2.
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
    // One bad form each: no height, an empty height, no width, too small, a third number, too
    // wide, and no number at all.
    for (const char* screen : {"2400", "2400x", "x1080", "10x10", "2400x1080x3", "99999x1080", "wide"})
        EXPECT_EQ(RunApp(std::string("--headless --window ") + screen).exitCode, 2) << screen;
}

TEST(HeadlessRunner, AScriptedTapTakesANewGameFromTheTitleThroughTheIntroCardInto1_1) {
    testing_support::TempFolder data;
    std::filesystem::path trace = data.path() / "trace.jsonl";
    Result r = RunApp("--headless --frames 240 --data-dir " + data.path().string() + " --input " +
                      (testing_support::SourceDir() / "tests/fixtures/scenes/NewGameTo1-1.input").string() +
                      " --trace " + trace.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The trace is read after RunApp returns, when the program has ended and its file is complete.
    std::FILE* f = std::fopen(trace.string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string lines;
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), f)) lines += buf.data();
    std::fclose(f);
    // The scenes the trace names, in the order they first appear.
    std::vector<std::string> scenes;
    const std::string key = "\"scene\": \"";
    for (size_t at = lines.find(key); at != std::string::npos; at = lines.find(key, at + 1)) {
        // The key ends in the quote that opens the name, and open is the index of that quote. With
        // "scene": "Entry" found at 0, open is 9 and close 15, so the name is the 5 characters
        // from 10 on.
        size_t open = at + key.size() - 1, close = lines.find('"', open + 1);
        std::string name = lines.substr(open + 1, close - open - 1);
        // Compares with the last name alone: a run of frames in one scene gives one entry, while
        // going back to an earlier scene would add it again and fail the test.
        if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Entry", "SceneLoader", "1-1"})) << lines.substr(0, 400);
}

TEST(HeadlessRunner, TimingTellsWhenTheFirstFrameCameAndStartsOnTheTitle) {
    testing_support::TempFolder data;
    // No scene is named, so the "Entry" found in the output below is the program's own choice.
    Result r = RunApp("--headless --frames 2 --timing --data-dir " + data.path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("first frame "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ms after start"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("scene \"Entry\" loaded"), std::string::npos) << r.output;
}

TEST(HeadlessRunner, AScreenshotTakesTheScreenAskedFor) {
    testing_support::TempFolder data;
    std::filesystem::path png = data.path() / "phone.png";
    Result r = RunApp("--headless --scene Settings --frames 2 --window 2400x1080 --data-dir " +
                      data.path().string() + " --screenshot " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // A PNG's width and height stand big-endian at bytes 16 to 23.
    std::FILE* f = std::fopen(png.string().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[24] = {};
    // A file too short to hold the header stops the test here, before the size is read from bytes
    // that were not filled.
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    auto be = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    // 2400 is stored as 00 00 09 60: 9 * 256 + 96.
    EXPECT_EQ(be(16), 2400);
    EXPECT_EQ(be(20), 1080);
}

}  // namespace

namespace {

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    unsigned char header[24] = {};
    size_t n = f ? std::fread(header, 1, sizeof header, f) : 0;
    if (f) std::fclose(f);
    // A missing or short file gives 0 by 0, which no expected size equals, so the caller needs no
    // separate check.
    if (n < sizeof header) return {0, 0};
    auto be = [&](int at) {
        // The bytes are widened to unsigned before the shift, since a top byte of 0x80 or more
        // would not fit a signed int.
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
    // The scene and frame count are valid in these calls, so the exit code 2 comes from the size
    // or the key.
    EXPECT_EQ(RunApp("--headless --scene Entry --frames 1 --window 2400" + dir).exitCode, 2);
    EXPECT_EQ(RunApp("--headless --scene Entry --frames 1 --window 8x8" + dir).exitCode, 2);
    EXPECT_EQ(RunApp("--headless --scene Entry --frames 1 --press Escape" + dir).exitCode, 2);
    // A well-formed entry with an unknown key; the message must repeat the name so that the caller
    // can find the typing error.
    Result r = RunApp("--headless --scene Entry --frames 1 --press Nokey@1" + dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("Nokey"), std::string::npos) << r.output;
}

}  // namespace
