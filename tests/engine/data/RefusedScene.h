#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SceneRunner.h"

namespace data_tests {

/// Loads the scene while "Empty" runs and expects it refused: the last message names the
/// scene's file and holds every fragment, and the object "Lonely" of the running scene
/// stays. Returns the message ("" when nothing was logged) for further checks.
inline std::string ExpectRefusedWithThePlaceNamed(testing_support::SceneRunner& runner,
                                                  const std::string& scene,
                                                  const std::vector<const char*>& fragments) {
    EXPECT_FALSE(runner.engine().LoadScene(scene));
    if (runner.engine().log().Lines().empty()) {
        ADD_FAILURE() << "nothing was logged for " << scene;
        return {};
    }
    std::string message = runner.engine().log().Lines().back().text;
    EXPECT_NE(message.find(scene + ".json"), std::string::npos) << message;
    for (const char* f : fragments) EXPECT_NE(message.find(f), std::string::npos) << f << " in: " << message;
    EXPECT_NE(runner.Find("Lonely"), nullptr) << "the old scene stays";
    return message;
}

}  // namespace data_tests
