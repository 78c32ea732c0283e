#pragma once
#include <filesystem>

namespace testing_support {

/// The frame at which a level's bot (assets/levels/<level>.input) clears its level, as the
/// first comment of the file says ("... clears the level at frame N."); -1 when it does not.
int BotClearingFrame(const std::filesystem::path& input);

}  // namespace testing_support
