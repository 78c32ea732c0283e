// records.json as text: what the game writes reads back the same, a file that is not one is
// refused with the place named, and times show to the hundredth, never better than measured.
#include <gtest/gtest.h>

#include <string>

#include "game/records/Records.h"

namespace {

using game::DecodeRecords;
using game::EncodeRecords;
using game::Records;

// The three entries cover different shapes of record: a cleared level with each field filled, a
// level reached but never cleared (no best time), and a run whose time is 0. The last matters
// because 0 is a real run time and must not read back as something absent. The times have at most
// three decimals, so writing them to the millisecond loses nothing and the comparison can be
// exact.
TEST(RecordsFile, WhatIsWrittenReadsBackTheSame) {
    Records r;
    r.levels["1-1"] = {true, 135.417, 10100, 39, 39, 5};
    r.levels["1-2"] = {true, std::nullopt, 0, 0, 0, 0};
    r.bestGameTime = 1234.5;
    r.runActive = true;
    r.runTime = 0;  // a run just begun
    std::string error;
    std::optional<Records> back = DecodeRecords(EncodeRecords(r), error);
    // Stops the test here when decoding fails, since the next line dereferences the result.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, r);
}

TEST(RecordsFile, AFileThatIsNotRecordsIsRefusedNamingThePlace) {
    struct Case {
        const char* text;
        const char* named;  // part of the error
    } cases[] = {
        {"", "not JSON"},
        {"{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": tru", "not JSON"},
        {"[1, 2]", "format"},
        {"{\"format\": 2, \"levels\": {}}", "format"},
        {"{\"format\": 1, \"levels\": []}", "levels"},
        {"{\"format\": 1, \"levels\": {\"1-1\": 5}}", "levels.1-1"},
        {"{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": \"yes\"}}}", "levels.1-1"},
        {"{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": true, \"bestTime\": -3}}}",
         "levels.1-1.bestTime"},
        {"{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": true, \"bestTime\": 0}}}",
         "levels.1-1.bestTime"},
        // Under a millisecond: it would be written as 0.
        {"{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": true, \"bestTime\": 0.0004}}}",
         "levels.1-1.bestTime"},
        {"{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": true, \"fruit\": 2.5}}}", "levels.1-1.fruit"},
        {"{\"format\": 1, \"levels\": {\"1-1\": {\"reached\": true, \"enemies\": -1}}}",
         "levels.1-1.enemies"},
        {"{\"format\": 1, \"game\": {\"bestTime\": \"fast\"}}", "game.bestTime"},
        {"{\"format\": 1, \"game\": {\"runTime\": -1}}", "game.runTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(DecodeRecords(c.text, error));
        // Matches a part of the message only, so the wording around the named place may change
        // freely. A case naming "levels.1-1" would also pass on a longer path below that level.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

// Rounding down shows at 135.4166: two minutes leave 15.4166 s, shown as 15.41 where rounding to
// nearest would give 15.42. In the same way 59.999 stays 0:59.99 and does not become a full
// minute. An exact hundredth such as 63.45 must keep its last digit although a double only
// approximates it. Minutes run on past 59 without an hours part, and a negative time shows as
// zero.
TEST(RecordsFile, TimesShowToTheHundredthRoundedDown) {
    struct Case {
        double seconds;
        const char* shown;
    } cases[] = {
        {0, "0:00.00"},        {1.0 / 60, "0:00.01"}, {59.999, "0:59.99"},
        {60, "1:00.00"},       {63.45, "1:03.45"},    {135.4166, "2:15.41"},
        {3599.99, "59:59.99"}, {3600, "60:00.00"},    {-1, "0:00.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::FormatTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
