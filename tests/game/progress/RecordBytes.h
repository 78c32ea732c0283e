#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Builds binary record messages by hand for the tests, field by field, independently of the
// game's own writer, so that a fault in the writer cannot hide itself in the expectations.
namespace save_test {

struct RecordBytes {
    std::vector<uint8_t> bytes;

    RecordBytes& U8(uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    RecordBytes& Raw(std::initializer_list<uint8_t> raw) {
        bytes.insert(bytes.end(), raw);
        return *this;
    }
    RecordBytes& I32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return Raw({uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)});
    }
    /// A length-prefixed string; lengths of 128 and more take a second length byte.
    RecordBytes& Str(std::string_view s) {
        size_t n = s.size();
        while (n >= 0x80) {
            U8(uint8_t(n | 0x80));
            n >>= 7;
        }
        U8(uint8_t(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    RecordBytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    RecordBytes& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    RecordBytes& End() { return U8(11); }
    /// The start of a class-with-members-and-types record whose members are all Int32.
    RecordBytes& Int32Class(int32_t id, std::string_view name,
                            std::initializer_list<std::string_view> members, int32_t libraryId) {
        U8(5).I32(id).Str(name).I32(int32_t(members.size()));
        for (auto m : members) Str(m);
        for (size_t i = 0; i < members.size(); ++i) U8(0);
        for (size_t i = 0; i < members.size(); ++i) U8(8);
        return I32(libraryId);
    }
    RecordBytes& Values(std::initializer_list<int32_t> values) {
        for (int32_t v : values) I32(v);
        return *this;
    }
};

}  // namespace save_test
