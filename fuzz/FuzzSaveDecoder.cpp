// Feeds arbitrary bytes to the save file decoder. Besides never crashing, a record it
// accepts must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/progress/SaveFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<game::GameData> record = game::DecodeGameData(std::span(data, size), &error);
    if (!record) {
        if (error.empty()) std::abort();  // every refusal must say why
        return 0;
    }
    std::optional<game::GameData> again = game::DecodeGameData(game::EncodeGameData(*record), &error);
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
