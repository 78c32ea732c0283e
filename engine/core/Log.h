#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The engine's log: information and error lines. Every line goes to standard error and is
/// kept in memory, so tests can read what was reported.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    void Info(std::string_view text);
    void Error(std::string_view text);

    const std::vector<Line>& Lines() const { return lines_; }
    /// True when some line contains `fragment` (at the given level).
    bool Contains(std::string_view fragment) const;
    bool ContainsError(std::string_view fragment) const;
    /// Lines are echoed to standard error unless silenced (benchmarks silence them).
    void SetEcho(bool echo) { echo_ = echo; }
    void Clear() { lines_.clear(); }

private:
    void Write(Level level, std::string_view text);
    std::vector<Line> lines_;
    bool echo_ = true;
};

}  // namespace engine
