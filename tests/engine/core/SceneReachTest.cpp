// The scene's engine-internal calls stay out of the game's reach: they are private to the
// engine's own parts, and the one accessor for the engine's tools is never included by game code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "engine/core/Scene.h"
#include "tests/support/TestEnv.h"

namespace {

template <class S>
concept CanRunPhases = requires(S& s) {
    s.RunStart();
};
template <class S>
concept CanClear = requires(S& s) {
    s.Clear();
};
template <class S>
concept CanNoteMoves = requires(S& s) {
    s.MovedObjects();
};
template <class S>
concept CanFind = requires(S& s) {
    s.Find("Hero");
};

TEST(SceneReach, GameCodeSeesNoEngineInternalCalls) {
    static_assert(!CanRunPhases<engine::Scene>);
    static_assert(!CanClear<engine::Scene>);
    static_assert(!CanNoteMoves<engine::Scene>);
    static_assert(CanFind<engine::Scene>);
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(testing_support::SourceDir() / "game")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().find("SceneInternals"), std::string::npos)
            << entry.path() << " reaches the scene's engine-internal calls";
    }
}

}  // namespace
