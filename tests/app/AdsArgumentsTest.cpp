// The command line's choice of adverts and consent: offline unless told, simulated on request,
// anything else refused with the reason before anything starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The inserted "fruitrun" fills argv[0], the program's own name, so callers list only options. It
// goes in before the pointers are taken, since inserting can move the strings. The pointers stay
// valid only until this function returns, because `args` is its own copy.
std::optional<app::CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "fruitrun");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::ParseCommandLine(int(argv.size()), argv.data(), error);
}

TEST(AdsArguments, OfflineUnlessSimulatedIsAskedFor) {
    std::string error;
    auto plain = Parse({"--headless"}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->ads, "offline");
    EXPECT_EQ(plain->adReward, 3);
    auto simulated = Parse({"--ads", "simulated", "--ad-reward", "2.5"}, error);
    ASSERT_TRUE(simulated) << error;
    EXPECT_EQ(simulated->ads, "simulated");
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(simulated->adReward, 2.5);
}

TEST(AdsArguments, AnythingElseIsRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // "2.5x" starts with a good number, so the whole word has to be read; "inf" is one that the
    // standard conversions accept.
    const Case cases[] = {
        {{"--ads", "online"}, "--ads needs offline or simulated"},
        {{"--ads"}, "--ads needs a value"},
        {{"--ad-reward", "three"}, "--ad-reward needs a number, as in 3 or 2.5"},
        {{"--ad-reward", "2.5x"}, "--ad-reward needs a number, as in 3 or 2.5"},
        {{"--ad-reward", "inf"}, "--ad-reward needs a number, as in 3 or 2.5"},
        {{"--ad-reward", ""}, "--ad-reward needs a number, as in 3 or 2.5"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so an earlier message cannot pass for this one.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
