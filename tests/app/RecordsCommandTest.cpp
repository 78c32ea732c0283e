// fruitrun --records: the data folder's records as JSON for players and tests. A folder with
// none prints empty records; a damaged file is named, the exit code is 1, and the file is left
// exactly where and as it is (only the game itself moves a damaged file aside).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnv.h"

namespace {

testing_support::ProgramRun Records(const std::filesystem::path& data, const char* streams = "") {
    return testing_support::RunProgram(std::string(FRUITRUN_APP) + " --records --data-dir '" + data.string() +
                                       "'" + streams);
}

TEST(RecordsCommand, PrintsTheRecordsAsJson) {
    testing_support::TempFolder data;
    auto empty = Records(data.path());
    ASSERT_EQ(empty.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(empty.output),
              nlohmann::json::parse(R"({"format":1,"levels":{},"game":{}})"));

    const std::string text = R"({"format": 1, "levels": {"1-1": {"reached": true, "bestTime": 63.45,
        "bestScore": 4200, "fruit": 12, "fruitTotal": 20, "enemies": 3}, "1-2": {"reached": true}},
        "game": {"bestTime": 1500.5}})";
    ASSERT_TRUE(engine::WriteFileAtomically(data.path() / "records.json", text));
    auto run = Records(data.path());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(run.output), nlohmann::json::parse(text));
}

TEST(RecordsCommand, ADamagedFileIsNamedAndLeftAsItIs) {
    testing_support::TempFolder data;
    const auto file = data.path() / "records.json";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("{\"format\": 1, \"levels\": 7}")));
    auto run = Records(data.path(), " 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(file.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("levels"), std::string::npos) << "the place named: " << run.output;
    auto kept = engine::ReadWholeFile(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->begin(), kept->end()), "{\"format\": 1, \"levels\": 7}");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "records.json.bad"));
}

}  // namespace
