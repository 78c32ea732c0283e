#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A score as the menus show it: decimal, and "00" for 0.
inline std::string ScoreText(int32_t score) {
    return score == 0 ? std::string("00") : std::to_string(score);
}

/// `text` broken into lines of at most `columns` characters, at spaces where it can be (a
/// word longer than a line is cut). The pixel font's text is never wrapped by itself.
inline std::string WrapText(const std::string& text, int32_t columns) {
    if (columns < 1) return text;
    std::string out;
    size_t lineStart = 0, lastSpace = std::string::npos;
    for (char ch : text) {
        if (ch == '\n') {
            out += ch;
            lineStart = out.size();
            lastSpace = std::string::npos;
            continue;
        }
        out += ch;
        if (ch == ' ') lastSpace = out.size() - 1;
        if (out.size() - lineStart > size_t(columns)) {
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                out[lastSpace] = '\n';
                lineStart = lastSpace + 1;
            } else {
                out.insert(out.end() - 1, '\n');
                lineStart = out.size() - 1;
            }
            lastSpace = std::string::npos;
        }
    }
    return out;
}

}  // namespace game
