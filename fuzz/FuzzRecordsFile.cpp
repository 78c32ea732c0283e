// Feeds arbitrary text to the records file decoder (records.json). Besides never crashing, a
// refusal must say why, and records it accepts must survive being written and read again
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/records/Records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<game::Records> records =
        game::DecodeRecords(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!records) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Times are kept to the millisecond: once written, a second round changes nothing.
    std::optional<game::Records> once = game::DecodeRecords(game::EncodeRecords(*records), error);
    if (!once) std::abort();
    std::optional<game::Records> twice = game::DecodeRecords(game::EncodeRecords(*once), error);
    if (!twice || !(*twice == *once)) std::abort();
    return 0;
}
