#include "game/progress/nrbf/NrbfWriter.h"

namespace game::nrbf {

void NrbfWriter::Int32(int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void NrbfWriter::String(std::string_view utf8) {
    // Seven bits per byte, lowest first; the high bit says another byte follows.
    auto length = static_cast<uint32_t>(utf8.size());
    while (length >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(length));
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

}  // namespace game::nrbf
