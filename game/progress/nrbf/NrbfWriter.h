#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace game::nrbf {

/// Appends the field encodings of the binary record format to a byte buffer: bytes,
/// little-endian 32-bit integers and length-prefixed strings.
class NrbfWriter {
public:
    void Byte(uint8_t value) { bytes_.push_back(value); }
    void Int32(int32_t value);
    /// A length-prefixed string: its UTF-8 byte count as a 7-bit encoded number, then the bytes.
    void String(std::string_view utf8);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace game::nrbf
