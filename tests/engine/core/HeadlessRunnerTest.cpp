// The headless runner as testers and CI call it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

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
