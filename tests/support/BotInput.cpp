/*
 * Takes a frame number from the first line of an input file; a missing file reads as an empty line
 * and gives -1.
 */
#include "tests/support/BotInput.h"

#include <fstream>
#include <regex>
#include <string>

namespace testing_support {

int BotClearingFrame(const std::filesystem::path& input) {
    std::ifstream in(input);
    std::string first;
    std::getline(in, first);
    std::smatch m;
    if (!std::regex_search(first, m, std::regex("clears the level at frame ([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

}  // namespace testing_support
