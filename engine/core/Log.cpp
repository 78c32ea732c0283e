/*
 * Echoes each line if wanted, then keeps it in a bounded list that the searches scan from the
 * oldest line.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

// A long-running game must not grow without bound; the oldest half goes when the cap is hit.
static constexpr size_t kMaxKeptLines = 4096;

void Log::Info(std::string_view text) {
    Write(Level::Info, text);
}
void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}

void Log::Write(Level level, std::string_view text) {
    if (echo_) {
        // A string_view need not end in a zero byte, so its length goes in as the precision.
        std::fprintf(stderr, "%s %.*s\n", level == Level::Error ? "[error]" : "[info]", int(text.size()),
                     text.data());
    }
    // At 4096 lines the first 2048 go and the new one becomes number 2049; this invalidates
    // references into Lines().
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({level, std::string(text)});
}

bool Log::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::ContainsError(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == Level::Error && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
