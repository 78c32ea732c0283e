#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace game {

/// What the game remembers of one level: whether the player has reached it and, once an
/// attempt from its start has cleared it, the best of those attempts.
struct LevelRecord {
    bool reached = false;
    /// Seconds of game time of the fastest clear from checkpoint 0 (absent: never cleared so).
    std::optional<double> bestTime;
    /// Points gained in the best-scoring clear (score at the exit minus score at the start).
    int64_t bestScore = 0;
    /// Most fruit of the map taken in one clear, of `fruitTotal` in the map.
    int32_t fruit = 0;
    int32_t fruitTotal = 0;
    /// Most enemies beaten in one clear (the boss counts as one).
    int32_t enemies = 0;

    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

/// All of the records: one entry per level seen, by scene name ("1-1"), and the whole game's
/// best time from a new game to the outro, with the time of the game now being played.
struct Records {
    std::map<std::string, LevelRecord> levels;
    std::optional<double> bestGameTime;
    /// The game started by the last new game is still on its way to the outro; a shortcut or
    /// a replay from the records screen ends that run.
    bool runActive = false;
    double runTime = 0;

    friend bool operator==(const Records&, const Records&) = default;
};

/// The text of records.json (docs/records.md).
std::string EncodeRecords(const Records& records);
/// Reads records.json's text; nothing, with `error` naming the place, for text that is not
/// such a file.
std::optional<Records> DecodeRecords(const std::string& text, std::string& error);

/// Reads the records file at `path`: empty records when there is none, nothing (with `error`
/// saying why) when it cannot be read or holds no records. Changes nothing on the disk.
std::optional<Records> ReadRecordsFile(const std::filesystem::path& path, std::string& error);

/// A time as the game shows it: "1:02.35", to the hundredth of a second, always rounded down
/// so a shown time is never better than the one measured.
std::string FormatTime(double seconds);

}  // namespace game
