#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A score as the menus show it: decimal, and "00" for 0.
inline std::string ScoreText(int32_t score) {
    return score == 0 ? std::string("00") : std::to_string(score);
}

}  // namespace game
